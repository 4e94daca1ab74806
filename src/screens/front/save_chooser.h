#pragma once
// The save chooser (screen 2): four rows of the save list, scroll arrows and "Cancel".

namespace tevrin {

struct App;

// From the menu's "Load existing game": the panel, the first four entries and,
// with more than four saves, the down arrow.
void enterChooser(App& app);

// One pass of screen 2.
void runChooserPass(App& app);

} // namespace tevrin
