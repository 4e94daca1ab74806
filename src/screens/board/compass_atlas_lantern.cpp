/*
 * Keeps the compass, atlas and lantern as bits of sav.specialItems, each read through a member
 * pointer into the session's masks, so the masks can differ per session. A hotspot's argument
 * indexes kSpecialItems: hovering names the action, ADD or REMOVE, from the current bit. A click
 * flips the bit and draws the other picture at x = 578 with the entry's y and height.
 * drawSpecialItems draws the items held, then the scroll panel when the scroll bit is set.
 */
#include "screens/board/compass_atlas_lantern.h"

#include "screens/board/board_places.h"
#include "screens/board/scroll_panel.h"
#include "ui/app.h"

#include <array>
#include <string>

namespace tevrin {

namespace {

struct SpecialItem {
    std::uint8_t SpecialItemMasks::*mask;
    std::string_view present; // picture when the party has it
    std::string_view missing; // picture when it has not
    std::string_view addName;
    std::string_view removeName;
    int y;
    int height;
};

constexpr std::array<SpecialItem, 3> kSpecialItems = {{
    {&SpecialItemMasks::compass, "COMPASS", "NOCOMPASS", "ADD COMPASS", "REMOVE COMPASS", 0, 54},
    {&SpecialItemMasks::atlas, "ATLAS", "NOATLAS", "ADD ATLAS", "REMOVE ATLAS", 62, 42},
    {&SpecialItemMasks::lantern, "LANTERN", "NOLANTERN", "ADD LANTERN", "REMOVE LANTERN", 110, 50},
}};

bool has(const App& app, const SpecialItem& item) {
    return (app.edit.session.sav.specialItems & app.edit.session.masks.*item.mask) != 0;
}

std::string itemName(const App& app, int index) {
    const SpecialItem& item = kSpecialItems[index];
    return std::string(has(app, item) ? item.removeName : item.addName);
}

// The add or subtract follows has(), so for a one-bit mask it sets or clears that bit: mask 4 on
// bits 5 gives 1.
void toggleItem(App& app, int index) {
    const SpecialItem& item = kSpecialItems[index];
    std::uint8_t& bits = app.edit.session.sav.specialItems;
    const bool had = has(app, item);
    if (had)
        bits -= app.edit.session.masks.*item.mask;
    else
        bits += app.edit.session.masks.*item.mask;
    app.canvas.drawImage(had ? item.missing : item.present, 578, item.y, 62, item.height);
    markChanged(app);
}

constexpr Hotspot kSpecialItemHotspots[] = {
    {kCompassPlace.name, kCompassPlace.rect, 0, nullptr, toggleItem, nullptr, nullptr, itemName},
    {kAtlasPlace.name, kAtlasPlace.rect, 1, nullptr, toggleItem, nullptr, nullptr, itemName},
    {kLanternPlace.name, kLanternPlace.rect, 2, nullptr, toggleItem, nullptr, nullptr, itemName},
};

} // namespace

std::span<const Hotspot> specialItemHotspots() {
    return kSpecialItemHotspots;
}

void drawSpecialItems(App& app) {
    for (const SpecialItem& item : kSpecialItems)
        if (has(app, item)) app.canvas.drawImage(item.present, 578, item.y, 62, item.height);
    if (app.edit.session.sav.specialItems & app.edit.session.masks.scroll) drawScrollPanel(app);
}

} // namespace tevrin
