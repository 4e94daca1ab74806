// The equipment slots of the open inventory panel as drop targets.
#include "gamedata/game_tables.h"
#include "screens/common/board_state.h"
#include "screens/common/equipment_table.h"
#include "screens/common/navigation.h"
#include "screens/common/slot_names.h"
#include "ui/app.h"
#include "ui/help_line.h"
#include "ui/hotspot.h"

#include <array>
#include <cstddef>

namespace tevrin {

namespace {

OdlRef& memberOf(App& app, int target) {
    return (app.edit.session.sav.*kEquipmentTargets[target].member)[app.board->slot];
}

std::string targetName(const App& app, int target) {
    const OdlRef ref = (app.edit.session.sav.*kEquipmentTargets[target].member)[app.board->slot];
    return itemSlotName(app.edit.session.sav, ref, kEquipmentTargets[target].name);
}

void clickTarget(App& app, int target) {
    switch (carryAndDrop(app, memberOf(app, target))) {
    case CarryResult::Changed:
        openInventoryPanel(app, app.board->slot);
        break;
    // The slot keeps its hover name, so the message stays until the pointer leaves.
    case CarryResult::OdlFull:
        showHelp(app, "ODL FULL");
        break;
    case CarryResult::Unchanged:
        break;
    }
}

} // namespace

bool runEquipmentHotspots(App& app) {
    if (app.board->panel != PanelState::InventoryPanel) return false;
    const int picture = character(app.edit.session.sav.chrCharacter[app.board->slot]).inventoryPicture;
    std::array<Hotspot, kEquipmentTargets.size()> hotspots{};
    for (std::size_t i = 0; i < kEquipmentTargets.size(); ++i) {
        const auto rect = equipmentRect(kEquipmentTargets[i], picture);
        // A slot the character does not have gets a rectangle that holds no point.
        hotspots[i] = {.rect = rect.value_or(Rect{0, 0, -1, -1}),
                       .arg = static_cast<int>(i),
                       .onClick = clickTarget,
                       .nameOf = targetName};
    }
    return runHotspotChain(app, hotspots, HoverHelp::Show) != nullptr;
}

} // namespace tevrin
