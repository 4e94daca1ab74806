#pragma once
// The help line's texts: from a hotspot name to the text shown for it.

#include <string>
#include <string_view>

namespace tevrin {

struct App;

// The text for a hotspot name, composed from the open save, the executable's
// cheats and the picker's list; "" for a name in neither the exact nor the
// prefix catalogue.
std::string helpText(const App& app, std::string_view name);

} // namespace tevrin
