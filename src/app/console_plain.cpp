// A program with a console or a terminal of its own: its output always has a
// place to go, and no box is ever needed.
#include "app/console.h"

namespace tevrin {

bool connectConsole() {
    return true;
}

void showAnswerBox(std::string_view, bool) {}

} // namespace tevrin
