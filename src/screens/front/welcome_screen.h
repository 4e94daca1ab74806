#pragma once
// The welcome screen with its four-entry main menu (screen 1).

namespace tevrin {

struct App;
class Canvas;

// One pass of screen 1: hover highlights an entry, a click blinks it and acts,
// a double click elsewhere steps the pointer through the item icons.
void runWelcomePass(App& app);

} // namespace tevrin
