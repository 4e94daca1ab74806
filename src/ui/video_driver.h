#pragma once
// SDL's video drivers that show nothing. Without a display SDL falls back on
// them by itself, and the program would then run for ever where nobody sees
// it (over SSH, from cron, as a service); they are used only when asked for
// by name.

#include <string>
#include <string_view>

namespace tevrin {

// The message that refuses the driver SDL chose, or "" when it shows a window
// or was asked for: `asked` is SDL_VIDEODRIVER as set (empty when unset), a
// driver name or a comma-separated list of them.
std::string invisibleDriverRefusal(std::string_view chosen, std::string_view asked);

} // namespace tevrin
