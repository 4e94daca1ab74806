#pragma once
// The table that joins the screens to the event loop.

namespace tevrin {

struct App;

// Fills App::screenPasses with the pass function of every screen (each
// screen adds its own line), and App's dump chord, close and help-text hooks.
void registerScreenPasses(App& app);

} // namespace tevrin
