#pragma once
// The welcome screen with its four-entry main menu (screen 1).

namespace tevrin {

struct App;
class Canvas;

// The welcome picture over the whole window; the front screens draw on it.
void drawWelcomePicture(Canvas& canvas);

// At start-up: the welcome picture shown alone for 300 ms, then the menu with
// "Create new game" highlighted, and the edition label when MAIN.EXE exists.
void enterWelcomeScreen(App& app);

// Back from the About viewer (and after a new game that could not be made):
// the picture and the menu again, without the wait and without the label.
void returnToWelcomeScreen(App& app);

// One pass of screen 1: hover highlights an entry, a click blinks it and acts,
// a double click elsewhere steps the pointer through the item icons.
void runWelcomePass(App& app);

} // namespace tevrin
