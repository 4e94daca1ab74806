/*
 * Supplies the hotspots of the three party slots. An empty slot (chrStatus 0) has one hotspot over
 * its whole picture that opens the companion chooser. A taken slot is split into health, inventory
 * and magic areas, and each area toggles its panel. For one slot, slotEmpty and slotTaken never
 * hold together, so the add rectangle never competes with the three areas it overlaps.
 */
#include "screens/board/party_slots.h"

#include "screens/board/health_magic_panels.h"
#include "screens/common/board_state.h"
#include "screens/common/navigation.h"
#include "screens/common/panel_area.h"
#include "ui/app.h"
namespace tevrin {

namespace {

bool slotEmpty(const App& app, int slot) {
    return app.edit.session.sav.chrStatus[slot] == 0;
}
bool slotTaken(const App& app, int slot) {
    return app.edit.session.sav.chrStatus[slot] != 0;
}

// Records the slot being filled, then shows the CHARACTERS picture in the panel area.
void openCompanionChooser(App& app, int slot) {
    app.board->slot = slot;
    closePanel(app);
    app.board->panel = PanelState::CompanionChooser;
    drawPanelPicture(app.canvas, "CHARACTERS");
    markChanged(app);
}

// A click on the panel already open for this same slot closes it; any other click records the
// slot, closes what is open and leaves Open to draw and record the new panel.
template <PanelState Panel, void (*Open)(App&, int)>
void togglePanel(App& app, int slot) {
    if (app.board->panel == Panel && app.board->slot == slot) {
        closePanel(app);
        markChanged(app);
        return;
    }
    app.board->slot = slot;
    closePanel(app);
    Open(app, slot);
}

// One handler per area, each tied to its panel state and opener.
constexpr auto health = togglePanel<PanelState::HealthPanel, openHealthPanel>;
constexpr auto magic = togglePanel<PanelState::MagicPanel, openMagicPanel>;
constexpr auto inventory = togglePanel<PanelState::InventoryPanel, openInventoryPanel>;

// Add, health and magic of a slot are tested before its inventory rectangle.
constexpr Hotspot kPartySlotHotspots[] = {
    {"ADD CHR0", {183, 295, 311, 359}, 0, slotEmpty, openCompanionChooser},
    {"CHR0 HP", {183, 295, 214, 359}, 0, slotTaken, health},
    {"CHR0 MP", {279, 296, 311, 359}, 0, slotTaken, magic},
    {"CHR0 IN", {216, 295, 278, 359}, 0, slotTaken, inventory},
    {"ADD CHR1", {332, 294, 460, 358}, 1, slotEmpty, openCompanionChooser},
    {"CHR1 HP", {332, 294, 362, 358}, 1, slotTaken, health},
    {"CHR1 MP", {428, 295, 460, 358}, 1, slotTaken, magic},
    {"CHR1 IN", {363, 295, 427, 359}, 1, slotTaken, inventory},
    {"ADD CHR2", {482, 296, 610, 359}, 2, slotEmpty, openCompanionChooser},
    {"CHR2 HP", {482, 296, 513, 358}, 2, slotTaken, health},
    {"CHR2 MP", {579, 297, 610, 359}, 2, slotTaken, magic},
    {"CHR2 IN", {514, 296, 577, 358}, 2, slotTaken, inventory},
};

} // namespace

std::span<const Hotspot> partySlotHotspots() {
    return kPartySlotHotspots;
}

} // namespace tevrin
