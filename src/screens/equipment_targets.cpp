// The equipment slots of the open inventory panel as drop targets.
#include "gamedata/game_tables.h"
#include "screens/equipment_table.h"
#include "screens/screen_hooks.h"
#include "screens/slot_names.h"
#include "ui/app.h"
#include "ui/help_line.h"

#include <array>
#include <cstddef>

namespace tevrin {

namespace {

OdlRef& memberOf(App& app, int target) {
    return (app.session.sav.*kEquipmentTargets[target].member)[app.panelSlot];
}

std::string targetName(const App& app, int target) {
    const OdlRef ref = (app.session.sav.*kEquipmentTargets[target].member)[app.panelSlot];
    return itemSlotName(app.session.sav, ref, kEquipmentTargets[target].name);
}

void clickTarget(App& app, int target) {
    switch (carryAndDrop(app, memberOf(app, target))) {
    case CarryResult::Changed:
        openInventoryPanel(app, app.panelSlot);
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
    if (app.panel != PanelState::InventoryPanel) return false;
    const int picture = character(app.session.sav.chrCharacter[app.panelSlot]).inventoryPicture;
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
