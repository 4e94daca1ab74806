#pragma once
// The About viewer (screen 7): the program's document page by page, scrolled
// by the arrows, the keys and the wheel; "DUMP" exports it as plain text,
// "EXIT" goes back to the welcome screen.

#include <string_view>

namespace tevrin {

struct App;
class Canvas;

inline constexpr int kAboutPageLines = 17;

// How the viewer moves; LineDown and LineUp draw nothing at their limit.
enum class AboutCommand { FirstPage, LastPage, LineDown, LineUp };

// Changes the About top line by the command and redraws.
void aboutView(App& app, AboutCommand command);

// The document's lines (the resource "ABOUT").
std::string_view aboutDocument();

// The largest top line: the last page shows the document's last 15 lines.
int aboutLastTopLine(int lineCount);

// One line of the document with its mark-up, the top of its text at rowY.
void drawAboutLine(Canvas& canvas, std::string_view line, int rowY);
} // namespace tevrin
