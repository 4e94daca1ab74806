#pragma once
// The error panel (screen 8) after a save of unknown edition: "Repair" asks for
// the edition (screen 10), "Quit" ends the program.

#include <string_view>

namespace tevrin {

struct App;

// Draws the panel over the (black) window with the arrow pointer. With a
// reason, the panel says that the repair itself failed and why.
void showErrorPanel(App& app, std::string_view repairFailure = {});

// One pass of screen 8.
void runErrorPanelPass(App& app);

} // namespace tevrin
