#pragma once
// The item picker's own state; the board's backpack strip and the help texts read it too.

#include "save/save_record.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tevrin {

inline constexpr std::uint16_t kEmptyList = 65535; // PickerState::last of an empty list

enum class PickerSort { None, NameUp, NameDown, AttackUp, AttackDown, DefenceUp, DefenceDown };

// The item picker's list: the category and sort shown, the name filter, and
// the grid's window on the list.
struct PickerState {
    int category = 9;
    PickerSort sort = PickerSort::None;
    std::string filter; // code page 1252
    std::vector<ItemCode> items;
    std::uint16_t last = kEmptyList;
    std::uint16_t first = 0;
};

} // namespace tevrin
