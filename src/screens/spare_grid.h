#pragma once
// The board's spare slots: a 4 x 3 grid of item codes kept outside the save,
// whose last cell is taken by the well.

#include "save/save_record.h"

#include <array>
#include <optional>

namespace tevrin {

inline constexpr int kSpareColumns = 4;
inline constexpr int kSpareRows = 3;
using SpareSlots = std::array<std::array<ItemCode, kSpareColumns>, kSpareRows>; // [row][column]

struct SpareCell {
    int column;
    int row;
};

enum class BoardItemTarget { None, Well, Spare };

struct BoardItemHit {
    BoardItemTarget target = BoardItemTarget::None;
    SpareCell cell{};
};

// The well is tested first; the rest of its cell belongs to nothing.
BoardItemHit boardItemTargetAt(int x, int y);

// Window position of a spare slot's picture.
constexpr int spareSlotLeft(int column) {
    return 6 + 42 * column;
}
constexpr int spareSlotTop(int row) {
    return 216 + 42 * row;
}

constexpr bool isWellCell(int column, int row) {
    return column == 3 && row == 2;
}

} // namespace tevrin
