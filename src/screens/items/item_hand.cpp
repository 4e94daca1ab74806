/*
 * Joins the carrying rules to the pointer. carryAndDrop hands the save, the slot and the hand to
 * carryItem, and only when something changed does it turn the pointer into the icon of whatever is
 * now in hand. Item pictures go through the same icon lookup.
 */
#include "screens/items/item_hand.h"

#include "save/odl.h"
#include "screens/common/navigation.h"
#include "screens/items/carry.h"
#include "ui/app.h"

namespace tevrin {

namespace {

// Codes past the catalogue, and the empty hand, fall back to icon 0 instead of indexing the
// catalogue.
int iconOf(const App& app, ItemCode code) {
    return code > kLastCatalogueCode ? 0 : app.catalogue[code].icon;
}

} // namespace

CarryResult carryAndDrop(App& app, OdlRef& slot) {
    const CarryResult result = carryItem(app.edit.session.sav, slot, app.edit.hand.item);
    if (result == CarryResult::Changed) setPointerToHand(app);
    return result;
}

void setPointerToHand(App& app) {
    setPointer(app, iconOf(app, app.edit.hand.item));
}

void drawItemPicture(App& app, ItemCode code, int x, int y) {
    app.canvas.drawIcon(iconOf(app, code), x, y);
}

} // namespace tevrin
