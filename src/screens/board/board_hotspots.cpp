// The party board's pass: its whole hotspot chain in test order, the first
// match acting; over no hotspot the help line is cleared.
#include "screens/board/board_places.h"
#include "screens/board/editor_keys.h"
#include "screens/board/party_board.h"
#include "screens/common/screen_hooks.h"
#include "screens/questions/close_question.h"
#include "ui/help_line.h"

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
    if (runEditorKeys(app)) return;
    for (const ChainStep step : kBoardChain)
        if (step(app)) return;
    if (!app.help.hovered.empty()) app.help.hovered = showHelp(app, "");
}

} // namespace tevrin
