#pragma once
// The board's spare slots (4 columns by 3 rows of item codes kept outside the
// save) and the well, which takes the last cell of the grid.

#include "ui/hotspot.h"

#include <optional>

namespace tevrin {

inline constexpr Rect kWellRect{131, 309, 169, 350};
inline constexpr Rect kSpareGridRect{4, 224, 171, 349};

struct SpareCell {
    int column;
    int row;
};

constexpr bool isWellCell(int column, int row) {
    return column == 3 && row == 2;
}

// The spare cell under a point of kSpareGridRect; none in the well's cell.
constexpr std::optional<SpareCell> spareCellAt(int x, int y) {
    const SpareCell cell{(x - kSpareGridRect.x1) / 42, (y - kSpareGridRect.y1) / 42};
    if (isWellCell(cell.column, cell.row)) return std::nullopt;
    return cell;
}

// Window position of a spare slot's picture.
constexpr int spareSlotLeft(int column) {
    return 6 + 42 * column;
}
constexpr int spareSlotTop(int row) {
    return 216 + 42 * row;
}

} // namespace tevrin
