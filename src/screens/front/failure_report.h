#pragma once
// The panel over the welcome picture where the new game's name is typed in a
// black field, and the same panel, without the field, where a failure shows
// its reason as plain text until it is acknowledged.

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

// Lines of the failure panel: the caption, the reason (on two lines when it is
// long), the footer.
inline constexpr int kFailureCaptionY = 140;
inline constexpr int kFailureReasonY[2] = {176, 200};
inline constexpr int kFailureFooterY = 248;

// The panel with the caption, the reason in white below it and the footer,
// then a wait for a left press, Enter or Escape (or the window being
// closed or asked to close); the press is the wait's own and reaches no hotspot.
void reportFailure(App& app, std::string_view caption, std::string_view reason, std::string_view footer);

} // namespace tevrin
