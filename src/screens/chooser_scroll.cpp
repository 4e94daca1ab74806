/*
 * Steps the save chooser's offset by one row and reports which arrow pictures that step shows or
 * hides.
 */
#include "screens/chooser_scroll.h"

namespace tevrin {

ChooserStep scrollChooserUp(int& offset, int listSize) {
    ChooserStep step;
    if (offset <= 0) return step;
    const int lastIndex = listSize - 1;
    --offset;
    step.moved = true;
    step.coverUp = offset == 0;
    // e.g. 6 saves moving from offset 2 to 1: lastIndex 5 - 4 = 1 equals the new offset, so the
    // down arrow returns.
    step.drawDown = lastIndex - kChooserRows == offset; // exactly one entry below row 4 again
    return step;
}

ChooserStep scrollChooserDown(int& offset, int listSize) {
    ChooserStep step;
    const int lastIndex = listSize - 1;
    // With 6 saves the offset stops at 2, where 5 <= 2 + 3.
    if (lastIndex <= offset + kChooserRows - 1) return step;
    ++offset;
    step.moved = true;
    step.drawUp = offset == 1;
    step.coverDown = lastIndex - (kChooserRows - 1) == offset; // nothing below row 4 any more
    return step;
}

} // namespace tevrin
