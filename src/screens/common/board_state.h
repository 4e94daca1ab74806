#pragma once
// The party board's own state: the panel shown beside the party. The item
// picker and the map list are such panels, so the items and the map read it too.

namespace tevrin {

enum class PanelState {
    None,
    SpellChooser,
    Purse,
    CompanionChooser,
    HealthPanel,
    MagicPanel,
    InventoryPanel,
    ItemPicker,
    MapOverview,
};

// The party board: the panel open beside the party and the party slot it shows.
struct BoardState {
    PanelState panel = PanelState::None;
    int slot = 0;
    int pendingScrollSlot = -1;
};

} // namespace tevrin
