#include "screens/front/chooser_scroll.h"

#include <algorithm>

namespace tevrin {

namespace {

// Rows the move goes down (negative: up); First and Last go as far as the list does.
int rowsOf(ChooserMove move, int listSize) {
    switch (move) {
    case ChooserMove::RowUp:
        return -1;
    case ChooserMove::RowDown:
        return 1;
    case ChooserMove::WheelUp:
        return -kWheelRows;
    case ChooserMove::WheelDown:
        return kWheelRows;
    case ChooserMove::PageUp:
        return -kChooserRows;
    case ChooserMove::PageDown:
        return kChooserRows;
    case ChooserMove::First:
        return -listSize;
    case ChooserMove::Last:
        return listSize;
    }
    return 0;
}

} // namespace

bool scrollChooser(int& offset, int listSize, ChooserMove move) {
    const int last = std::max(0, listSize - kChooserRows);
    const int moved = std::clamp(offset + rowsOf(move, listSize), 0, last);
    if (moved == offset) return false;
    offset = moved;
    return true;
}

} // namespace tevrin
