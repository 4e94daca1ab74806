#pragma once
// The program's one control flow after start-up.

#include "ui/app.h"

namespace tevrin {

// Each pass: pump input, take the click, run the current screen's pass (or the
// bar being dragged), then present once when anything was drawn. When nothing
// animates, no button or key is held, it blocks until the next event. Ends when
// the window is closed.
//
// A close request kept by the input (work would be lost) takes the next pass:
// App::onCloseRequest asks. At the end of a pass with no button held the
// editable state is compared with the last recorded one: a change is one
// step of the undo history.
void runEventLoop(App& app);

// One pass of the loop (the loop and tests use it).
void runPass(App& app);

// A modal wait inside a pass: presents what was drawn, then keeps pumping
// events (the window stays closable and the dump chord works); ends early when
// the window closes.
void pause(App& app, int ms);

} // namespace tevrin
