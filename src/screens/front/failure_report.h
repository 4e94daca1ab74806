#pragma once
// The panel over the welcome picture that holds one line of text in a black
// field: the new game's name is typed there, and a failure shows its reason
// there until it is acknowledged.

#include <string_view>

namespace tevrin {

struct App;

// The black field of the panel, (x, y) the text's top-left corner.
inline constexpr int kLineFieldX = 68;
inline constexpr int kLineFieldY = 212;
inline constexpr int kLineFieldRight = 574;
inline constexpr int kLineNoteY = 227; // a refused character's reason, inside the field's black box

// The panel with its caption above the (empty) field.
void drawLinePanel(App& app, std::string_view caption);

// The panel with the caption, the reason in the field and the footer below
// it, then a wait for a left press, Enter or Escape (or the window being
// closed or asked to close); the press is the wait's own and reaches no hotspot.
void reportFailure(App& app, std::string_view caption, std::string_view reason, std::string_view footer);

} // namespace tevrin
