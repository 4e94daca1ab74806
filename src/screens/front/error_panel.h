#pragma once
// The error panel (screen 8) after a save of unknown edition: "Repair" asks for
// the edition (screen 10), "Quit" ends the program.

#include <string_view>

namespace tevrin {

struct App;

// One pass of screen 8.
void runErrorPanelPass(App& app);

} // namespace tevrin
