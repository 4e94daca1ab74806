#pragma once
// The welcome screen with its four-entry main menu (screen 1).

#include <filesystem>
#include <string>

namespace tevrin {

struct App;
class Canvas;

// A folder's name as the system spells it, letters of any script drawn as they
// are (UTF-8), shortened in the middle behind an ellipsis to fit the width.
std::string fittedFolder(const Canvas& canvas, const std::filesystem::path& folder, int width);

// One pass of screen 1: hover highlights an entry, a click blinks it and acts,
// a double click elsewhere steps the pointer through the item icons.
void runWelcomePass(App& app);

} // namespace tevrin
