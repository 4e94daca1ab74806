/*
 * Picks the folder the program opens: chooseGameFolder prefers a path named on the command line,
 * else tests the program's and the current folder with isGameFolder, and lists where it looked
 * when the chosen folder holds no game.
 */
#include "app/game_folder.h"

#include "save/file_io.h"
#include "save/save_set.h"

#include <system_error>

namespace tevrin {

bool isGameFolder(const std::filesystem::path& folder) {
    std::error_code error;
    return !buildSaveList(folder).empty() || std::filesystem::is_regular_file(fileInFolder(folder, "MAIN.EXE"), error);
}

GameFolderChoice chooseGameFolder(const std::optional<std::filesystem::path>& named,
                                  const std::filesystem::path& programFolder,
                                  const std::filesystem::path& currentFolder) {
    GameFolderChoice choice;
    if (named) {
        std::error_code error;
        const std::filesystem::path path = std::filesystem::absolute(*named, error);
        const bool isFile = std::filesystem::exists(path, error) && !std::filesystem::is_directory(path, error);
        choice.folder = isFile ? path.parent_path() : path;
        if (isFile) choice.saveFile = utf8Of(path.filename());
    } else if (isGameFolder(programFolder) || !isGameFolder(currentFolder)) {
        choice.folder = programFolder;
    } else {
        choice.folder = currentFolder;
    }
    if (!isGameFolder(choice.folder)) {
        choice.foldersWithoutSaves.push_back(choice.folder);
        // The current folder is listed as well only when nothing was named and it differs from the
        // program's folder.
        if (!named && currentFolder != programFolder) choice.foldersWithoutSaves.push_back(currentFolder);
    }
    return choice;
}

} // namespace tevrin
