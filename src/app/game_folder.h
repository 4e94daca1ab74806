#pragma once
// Where the game is. A folder or save named on the command line wins; without
// one, the program's own folder when it holds the game, else the shell's
// current folder when that does, else the program's folder, and the welcome
// screen says where the program looked.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace tevrin {

// A folder holding a save (_SAVE???.DAT) or the game's MAIN.EXE.
bool isGameFolder(const std::filesystem::path& folder);

struct GameFolderChoice {
    std::filesystem::path folder;
    std::string saveFile;                                   // a save named on the command line ("" = none)
    std::vector<std::filesystem::path> foldersWithoutSaves; // looked in, and no game there
};

// `named`: the folder or save file given on the command line. A path that is
// not a folder is a file: its folder is the game folder and its name the save
// to open.
GameFolderChoice chooseGameFolder(const std::optional<std::filesystem::path>& named,
                                  const std::filesystem::path& programFolder,
                                  const std::filesystem::path& currentFolder);

} // namespace tevrin
