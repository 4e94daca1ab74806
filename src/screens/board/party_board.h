#pragma once
// The party board's own pieces, shared between the board's files: drawing of
// single elements, the hotspot tables in their test order, and the passes of
// the board and the save confirmation.

#include "ui/app.h"
#include "ui/hotspot.h"

#include <span>
#include <string>

namespace tevrin {

void drawScrollPanel(App& app);
void drawPurseFigure(App& app);
void drawSpecialItems(App& app);

// Party slot 0..2 on the board: the slot's picture, 132 x 68.
constexpr Rect partySlotRect(int slot) {
    const int left = 184 + 150 * slot;
    return {left, 286, left + 131, 353};
}
// The character's portrait inside the slot, 62 x 64.
constexpr Rect partyPortraitRect(int slot) {
    const Rect outer = partySlotRect(slot);
    return {outer.x1 + 34, outer.y1 + 2, outer.x1 + 95, outer.y1 + 65};
}

// Hotspot tables, each in its test order.
std::span<const Hotspot> scrollHotspots();      // scroll, spells, spell chooser
std::span<const Hotspot> specialItemHotspots(); // compass, atlas, lantern
std::span<const Hotspot> purseHotspots();       // purse toggle and bar
std::span<const Hotspot> backpackHotspots();    // paging and the strip
std::span<const Hotspot> partySlotHotspots();   // add, health, magic, inventory of slots 0..2
std::span<const Hotspot> saveAndMapHotspots();  // "SAVE", "MAP", "OTHER SAVE"
std::span<const Hotspot> companionHotspots();   // the companion chooser
std::span<const Hotspot> pointsPanelHotspots(); // health and magic panels
std::span<const Hotspot> inventoryHotspots();   // inventory panel without the equipment slots

// Opening the panels of a party slot (after closePanel).
void openHealthPanel(App& app, int slot);
void openMagicPanel(App& app, int slot);

// Hotspot condition: the panel area shows the given panel.
template <PanelState State>
bool whilePanel(const App& app, int) {
    return app.board.panel == State;
}

// One pass of the board (screen 3) and of the save confirmation (screen 4).
void runBoardPass(App& app);
void runSaveConfirmPass(App& app);
void openSaveConfirmation(App& app);

// The note under the save question that names the items the save leaves out:
// "The item in hand and 2 spare items are not part of the save"; "" when nothing is left out.
std::string itemsOutsideSaveNote(bool itemInHand, int spareItems);

} // namespace tevrin
