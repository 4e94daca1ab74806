#pragma once
// The help line of the party board: from a hotspot name to its text, and the
// text's two lines in the box beside the backpack.

#include "ui/hotspot.h"

#include <functional>
#include <string>
#include <string_view>

namespace tevrin {

struct App;

// The text for a hotspot name, composed from the open save and the picker
// state; "" for a name in neither the exact nor the prefix catalogue.
std::string helpText(const App& app, std::string_view name);

struct HelpLines {
    std::string first;
    std::string second;
};

inline constexpr int kHelpLineWidth = 420;
// The help line's box; the text input of askText uses it too.
inline constexpr Rect kHelpBox{186, 244, 612, 282};

// Breaks at the last blanks until line 1 fits the width; line 2 is cut at its end.
HelpLines wrapHelpText(std::string_view text, const std::function<int(std::string_view)>& width);

// Draws `text` on the help line and presents.
void showHelpText(App& app, std::string_view text);

// A message of the program's own on the help line, UTF-8 ("Undone: Conrad:
// health 120 → 34"). Nothing is hovered then: it stays until the pointer rests
// on a hotspot.
void showMessage(App& app, std::string_view utf8);

// Draws the text for the name on the help line, presents, and returns the name
// (the caller stores it in help.hovered).
std::string showHelp(App& app, std::string_view name);

} // namespace tevrin
