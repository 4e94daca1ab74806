/*
 * Hands the pending click to a pass and remembers which screen took single presses.
 */
#include "ui/input.h"

namespace tevrin {

Click takeClick(InputState& input) {
    const Click click = input.pendingClick;
    input.pendingClick = Click::None;
    return click;
}

// Example: a press taken by screen 2, then its double click taken by screen 5: screen 5 gets None.
Click takeClickFor(InputState& input, int screen) {
    const Click click = takeClick(input);
    if (click == Click::Press) input.clickScreen = screen;
    if (click == Click::Double && input.clickScreen != screen) return Click::None;
    return click;
}

} // namespace tevrin
