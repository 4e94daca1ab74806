/*
 * Runs one pass of the party board. A dropped file takes the whole pass; otherwise the editor keys
 * come first, then each step of kBoardChain in order. The first step that reports it acted ends
 * the pass, so an earlier entry takes precedence over any later one. When nothing acts, hovered
 * help text is cleared.
 */
#include "screens/board/board_hotspots.h"

#include "save/file_io.h"
#include "screens/board/backpack_strip.h"
#include "screens/board/board_places.h"
#include "screens/board/companion_chooser.h"
#include "screens/board/compass_atlas_lantern.h"
#include "screens/board/health_magic_panels.h"
#include "screens/board/inventory_panel.h"
#include "screens/board/party_slots.h"
#include "screens/board/purse_panel.h"
#include "screens/board/scroll_panel.h"
#include "screens/common/navigation.h"
#include "ui/app.h"
#include "ui/help_line.h"
#include "ui/hotspot.h"

namespace tevrin {

namespace {

void clickSave(App& app, int) {
    openSaveConfirmation(app);
}

void clickMap(App& app, int) {
    enterMapScreen(app);
}

void clickOtherSave(App& app, int) {
    openAnotherSave(app);
}

constexpr Hotspot kSaveAndMapHotspots[] = {
    {kSaveButton.name, kSaveButton.rect, 0, nullptr, clickSave},
    {kMapButton.name, kMapButton.rect, 0, nullptr, clickMap},
    {kOtherSaveButton.name, kOtherSaveButton.rect, 0, nullptr, clickOtherSave},
};

// Turns a table getter into a chain step: the step acted when runHotspotChain returned a hotspot.
template <std::span<const Hotspot> (*Table)()>
bool runTable(App& app) {
    return runHotspotChain(app, Table(), HoverHelp::Show) != nullptr;
}

using ChainStep = bool (*)(App&);
constexpr ChainStep kBoardChain[] = {
    runTable<scrollHotspots>,     runTable<specialItemHotspots>, runTable<purseHotspots>,
    runTable<backpackHotspots>,   runSpareSlotAndWellHotspots,   runTable<partySlotHotspots>,
    runTable<saveAndMapHotspots>, runTable<companionHotspots>,   runTable<pointsPanelHotspots>,
    runTable<inventoryHotspots>,  runEquipmentHotspots,          runItemPickerHotspots,
    runMapOverviewHotspots,
};

} // namespace

std::span<const Hotspot> saveAndMapHotspots() {
    return kSaveAndMapHotspots;
}

void runBoardPass(App& app) {
    if (!app.input.dropped.empty()) {
        openDroppedFromEditor(app, pathFromUtf8(app.input.dropped));
        return;
    }
    if (runEditorKeys(app)) return;
    for (const ChainStep step : kBoardChain)
        if (step(app)) return;
    // Clears only when something was shown, and stores what showHelp returns as the new hovered
    // text.
    if (!app.help.hovered.empty()) app.help.hovered = showHelp(app, "");
}

} // namespace tevrin
