#pragma once
// The help line of the party board: the text's two lines in the box beside the
// backpack. The text for a hotspot name comes from App::helpTextOf.

#include "ui/rect.h"

#include <functional>
#include <string>
#include <string_view>

namespace tevrin {

struct App;

struct HelpLines {
    std::string first;
    std::string second;
};

inline constexpr int kHelpLineWidth = 420;
// The help line's box; the text input of askText uses it too.
inline constexpr Rect kHelpBox{186, 244, 612, 282};

// Breaks at the last blanks until line 1 fits the width; line 2 is cut at its end.
HelpLines wrapHelpText(std::string_view text, const std::function<int(std::string_view)>& width);

// Draws `text` on the help line and marks it changed.
void showHelpText(App& app, std::string_view text);

// A message of the program's own on the help line, UTF-8 ("Undone: Conrad:
// health 120 → 34"). It stays while the pointer does not move, then until the
// pointer rests on a hotspot.
void showMessage(App& app, std::string_view utf8);
// Whether a message holds the help line (the pointer has not moved since).
bool messageHolds(const App& app);

// Draws the text for the name (App::helpTextOf) on the help line and returns
// the name (the caller stores it in help.hovered).
std::string showHelp(App& app, std::string_view name);

} // namespace tevrin
