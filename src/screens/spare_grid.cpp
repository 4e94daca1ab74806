/*
 * Maps a window point to the well or a spare slot on the board.
 */
#include "screens/spare_grid.h"

namespace tevrin {

BoardItemHit boardItemTargetAt(int x, int y) {
    if (x >= 131 && x <= 169 && y >= 309 && y <= 350) return {BoardItemTarget::Well, {}};
    if (x < 4 || x > 171 || y < 224 || y > 349) return {};
    // A point at x 50, y 270 gives column 1, row 1.
    const SpareCell cell{(x - 4) / 42, (y - 224) / 42};
    if (isWellCell(cell.column, cell.row)) return {};
    return {BoardItemTarget::Spare, cell};
}

} // namespace tevrin
