#pragma once
// Where the command line's answers go. A terminal program prints them; the
// windowed Tevrin.exe on Windows has no console of its own: it borrows the
// console of the program that started it, or shows its answer in a box.

#include <string_view>

namespace tevrin {

// Connects standard output, error and input to the console of the program
// that started this one when they lead nowhere. Returns whether output has a
// place to go (a console, a file or a pipe).
bool connectConsole();

// Shows the text (help, version, or an error when `failed`) in a message box:
// for the windowed program started without a console (a double-click, files
// dropped onto it).
void showAnswerBox(std::string_view utf8, bool failed);

} // namespace tevrin
