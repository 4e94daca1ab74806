#include "screens/front/chooser_scroll.h"

namespace tevrin {

bool scrollChooserUp(int& offset, int) {
    if (!upArrowShown(offset)) return false;
    --offset;
    return true;
}

bool scrollChooserDown(int& offset, int listSize) {
    if (!downArrowShown(offset, listSize)) return false;
    ++offset;
    return true;
}

} // namespace tevrin
