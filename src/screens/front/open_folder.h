#pragma once
// Another game folder for the front screens: a folder or save file dropped onto
// the window, or a save named on the command line.

#include <filesystem>
#include <string_view>

namespace tevrin {

struct App;

// Makes `folder` the game folder: the executable's edition and cheats and the
// save list are read from it.
void switchGameFolder(App& app, const std::filesystem::path& folder);

// Opens the save list's entry for a save file name ("_SAVE003.DAT") on the
// board. False, doing nothing, when the list has no such entry.
bool openSaveNamed(App& app, std::string_view fileName);

} // namespace tevrin
