// The spare slots and the well on the party board.
#include "screens/common/navigation.h"
#include "screens/common/slot_names.h"
#include "screens/items/item_hand.h"
#include "screens/items/spare_grid.h"
#include "ui/app.h"

#include <array>
#include <utility>

namespace tevrin {

namespace {

// The grid's rectangle also covers the well's cell. spareCellAt gives none there, and this
// condition passes that on, so spareUnderPointer and spareName only dereference inside a real
// spare cell.
bool onSpareCell(const App& app, int) {
    return spareCellAt(app.input.x, app.input.y).has_value();
}

// This may be called only after onSpareCell held for the same pointer position.
ItemCode& spareUnderPointer(App& app) {
    const SpareCell cell = *spareCellAt(app.input.x, app.input.y);
    return app.edit.hand.spares[cell.row][cell.column];
}

std::string spareName(const App& app, int) {
    const SpareCell cell = *spareCellAt(app.input.x, app.input.y);
    return itemCodeName(app.edit.hand.spares[cell.row][cell.column], "TEMP");
}

// Spares hold bare item codes outside the save, so a swap covers put-down, pick-up and exchange
// without touching the ODL. Only a click on an empty spare with an empty hand opens the picker,
// with a rebuilt list.
void clickSpare(App& app, int) {
    ItemCode& spare = spareUnderPointer(app);
    if (spare == 0 && app.edit.hand.item == 0) {
        openItemPicker(app, true);
        return;
    }
    std::swap(spare, app.edit.hand.item);
    setPointerToHand(app);
    drawSpareSlots(app);
    markChanged(app, kSpareGridRect);
}

// The item in hand is destroyed: its entry was released when it was picked up.
void clickWell(App& app, int) {
    // With nothing in hand, the pointer is already the empty-hand icon.
    if (app.edit.hand.item == 0) return;
    app.edit.hand.item = 0;
    setPointerToHand(app);
}

// The well is tested first because its rectangle overlaps the grid's last cell.
constexpr std::array<Hotspot, 2> kSpareHotspots = {{
    {.name = "PUITS", .rect = kWellRect, .onClick = clickWell},
    {.rect = kSpareGridRect, .condition = onSpareCell, .onClick = clickSpare, .nameOf = spareName},
}};

} // namespace

bool runSpareSlotAndWellHotspots(App& app) {
    return runHotspotChain(app, kSpareHotspots, HoverHelp::Show) != nullptr;
}

void drawSpareSlots(App& app) {
    for (int row = 0; row < kSpareRows; ++row) {
        for (int column = 0; column < kSpareColumns; ++column) {
            // The well's cell gets no slot picture.
            if (isWellCell(column, row)) continue;
            const int x = spareSlotLeft(column);
            // Example: row 2, column 1 draws at (48, 300).
            const int y = spareSlotTop(row);
            app.canvas.drawImage("ITEMSLOT", x, y, 44, 44);
            const ItemCode code = app.edit.hand.spares[row][column];
            // The plus sits 10 pixels inside the 44 x 44 slot frame.
            if (code == 0)
                app.canvas.drawImage("PLUS", x + 10, y + 10, 20, 20);
            else
                drawItemPicture(app, code, x, y);
        }
    }
}

} // namespace tevrin
