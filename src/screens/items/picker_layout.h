#pragma once
// Geometry of the item picker in the board's panel area (window pixels,
// rectangles inclusive).

#include "screens/common/picker_state.h"
#include "screens/items/item_list.h"
#include "ui/hotspot.h"

#include <array>
#include <string_view>

namespace tevrin {

struct TabPicture {
    int x, y, width, height;
};

// The highlighted picture ITEMCATn of the selected tab n.
inline constexpr std::array<TabPicture, kAllCategories + 1> kTabPictures = {{
    {224, 2, 74, 22},
    {300, 2, 114, 22},
    {416, 2, 64, 22},
    {482, 2, 94, 22},
    {224, 26, 58, 22},
    {284, 26, 60, 22},
    {346, 26, 54, 22},
    {402, 26, 64, 22},
    {468, 26, 62, 22},
    {532, 26, 44, 22},
}};

// Where a click selects tab n.
inline constexpr std::array<Rect, kAllCategories + 1> kTabHotspots = {{
    {219, 7, 295, 30},
    {298, 8, 411, 30},
    {413, 9, 477, 29},
    {480, 8, 571, 31},
    {220, 32, 278, 55},
    {280, 31, 341, 54},
    {343, 31, 396, 52},
    {397, 30, 464, 54},
    {465, 31, 526, 53},
    {527, 31, 574, 53},
}};

inline constexpr Rect kFilterBox = {523, 226, 572, 244};
inline constexpr Rect kListDown = {558, 203, 574, 222};
inline constexpr Rect kListUp = {559, 55, 573, 76};
inline constexpr Rect kGrid = {222, 55, 556, 221};

// A sort box cycles its increasing order, its decreasing order and no sort.
struct SortBox {
    Rect rect;
    PickerSort increasing;
    PickerSort decreasing;
    std::string_view increasingName; // what a click does, by the current order
    std::string_view decreasingName;
    int markX; // where ITEMUP / ITEMDOWN marks the order
};

inline constexpr std::array<SortBox, 3> kSortBoxes = {{
    {{283, 224, 303, 243}, PickerSort::NameUp, PickerSort::NameDown, "A-Z", "Z-A", 286},
    {{341, 225, 360, 241}, PickerSort::AttackUp, PickerSort::AttackDown, "ATTACK+", "ATTACK-", 344},
    {{422, 227, 443, 242}, PickerSort::DefenceUp, PickerSort::DefenceDown, "DEFENSE+", "DEFENSE-", 426},
}};

// The order a click on the box sets, and the hotspot name that says so.
constexpr PickerSort sortAfterClick(const SortBox& box, PickerSort current) {
    if (current == box.increasing) return box.decreasing;
    if (current == box.decreasing) return PickerSort::None;
    return box.increasing;
}

constexpr std::string_view sortBoxName(const SortBox& box, PickerSort current) {
    if (current == box.increasing) return box.decreasingName;
    if (current == box.decreasing) return "NO SORT";
    return box.increasingName;
}

// Top of the scroll thumb in game pixels: 37 at the top of its track, 93 at
// the bottom. With nothing to page it stays at the top.
constexpr int thumbTop(int listFirst, int maxFirst) {
    return maxFirst == 0 ? 37 : listFirst * 56 / maxFirst + 37;
}

// Index into the list of the grid cell under (x, y), which lies in kGrid.
constexpr int gridIndexAt(int x, int y, int listFirst) {
    return 8 * ((y - kGrid.y1) / 42) + listFirst + (x - kGrid.x1) / 42;
}

} // namespace tevrin
