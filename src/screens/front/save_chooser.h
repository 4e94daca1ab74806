#pragma once
// The save chooser (screen 2): four rows of the save list, scroll arrows and "Cancel".

namespace tevrin {

struct App;

// One pass of screen 2.
void runChooserPass(App& app);

} // namespace tevrin
