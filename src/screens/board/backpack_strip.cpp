/*
 * Shows nine of the backpack's slots at a time, pages that window with two buttons and handles
 * clicks on the shown slots. The only state is sav.backpackFirst: paging rewrites it, and drawing
 * and the pointer lookup both read it through stripIndex, so column c shows slot (first + c)
 * modulo kBackpackSlots. A click on an empty slot with an empty hand opens the item picker; any
 * other click goes to carryAndDrop.
 */
#include "screens/board/backpack_strip.h"

#include "screens/board/board_values.h"
#include "screens/common/navigation.h"
#include "screens/common/picker_state.h"
#include "screens/common/slot_names.h"
#include "ui/app.h"
#include "ui/event_loop.h"
#include "ui/help_line.h"
#include "ui/hotspot.h"

namespace tevrin {

namespace {

// Steps for the left and the right button, and the pause after each step.
struct Paging {
    int leftStep;
    int rightStep;
};
// With wrapping over 48 slots, 47 and 39 step back by one and by nine: a first slot of 0 becomes
// 47 or 39.
constexpr Paging kPrevious{47, 39};
constexpr Paging kNext{1, 9};
constexpr Rect kStripRect{212, 358, 589, 399}; // the nine slot pictures
constexpr int kLeftPauseMs = 250;
constexpr int kRightPauseMs = 500;

// The left button wins when both are held; the pause spaces out the steps while a button stays
// down.
void page(App& app, const Paging& paging) {
    const bool left = app.input.leftHeld;
    if (!left && !app.input.rightHeld) return;
    std::uint8_t& first = app.edit.session.sav.backpackFirst;
    first = static_cast<std::uint8_t>(pageBackpack(first, left ? paging.leftStep : paging.rightStep));
    drawBackpackStrip(app);
    markChanged(app, kStripRect);
    pause(app, left ? kLeftPauseMs : kRightPauseMs);
}

void pagePrevious(App& app, int) {
    page(app, kPrevious);
}
void pageNext(App& app, int) {
    page(app, kNext);
}

// One hotspot covers all nine columns, so the slot comes from the pointer: x = 300 gives column 2,
// and with first = 46 that is slot (46 + 2) % 48 = 0.
int slotUnderPointer(const App& app) {
    return stripIndex(app.edit.session.sav.backpackFirst, stripColumnAt(app.input.x));
}

std::string stripSlotName(const App& app, int) {
    const Sav& sav = app.edit.session.sav;
    return itemSlotName(sav, sav.backpackItems[slotUnderPointer(app)], "ADD ITEM");
}

void clickStripSlot(App& app, int) {
    OdlRef& slot = app.edit.session.sav.backpackItems[slotUnderPointer(app)];
    if (slot == 0 && app.edit.hand.item == 0) {
        app.picker->sort = PickerSort::None;
        openItemPicker(app, false);
        return;
    }
    // On OdlFull the strip is not redrawn, as nothing was placed.
    if (carryAndDrop(app, slot) == CarryResult::OdlFull) {
        // Not kept as the hovered name: the message stays until the pointer leaves the slot.
        showHelp(app, "ODL FULL");
        return;
    }
    drawBackpackStrip(app);
    markChanged(app, kStripRect);
}

constexpr Hotspot kBackpackHotspots[] = {
    {"BACKPACK PREV", {170, 368, 208, 400}, 0, nullptr, nullptr, pagePrevious},
    {"BACKPACK NEXT", {588, 367, 630, 400}, 0, nullptr, nullptr, pageNext},
    {"ITEM #", {210, 367, 588, 400}, 0, nullptr, clickStripSlot, nullptr, nullptr, stripSlotName},
};

} // namespace

std::span<const Hotspot> backpackHotspots() {
    return kBackpackHotspots;
}

void drawBackpackStrip(App& app) {
    const Sav& sav = app.edit.session.sav;
    for (int column = 0; column < 9; ++column) {
        const int x = 212 + 42 * column;
        app.canvas.drawImage("ITEMSLOT", x, 358, 44, 44);
        const OdlRef ref = sav.backpackItems[stripIndex(sav.backpackFirst, column)];
        if (ref == 0)
            app.canvas.drawImage("PLUS", x + 12, 370, 20, 20);
        else
            drawItemIcon(app, ref, x + 2, 360);
    }
}

} // namespace tevrin
