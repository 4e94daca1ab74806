#include "app/command_line.h"
#include "app/game_folder.h"
#include "app/run_command.h"
#include "save/file_io.h"
#include "save/scummvm_folders.h"
#include "screens/startup.h"

#include <filesystem>
#include <system_error>
#include <utility>

// On Windows SDL's own entry point calls this main with the arguments in UTF-8.
#include <SDL_main.h>

namespace {

int openWindow(const tevrin::CommandLine& commandLine) {
    using namespace tevrin;
    std::error_code error;
    GameFolderChoice where =
        chooseGameFolder(commandLine.folder, programFolder(), std::filesystem::current_path(error));
    // A folder or save named on the command line: its saves, not the menu, when no save opens at once.
    const StartScreen first = commandLine.folder ? StartScreen::Chooser : StartScreen::Welcome;
    // Without a folder named, the saves of ScummVM's folders are offered too.
    std::vector<std::filesystem::path> scummvm;
    if (!commandLine.folder) scummvm = scummvmSaveFolders(processEnvironment);
    return runTevrin({std::move(where.folder), std::move(where.foldersWithoutSaves), std::move(where.saveFile), first,
                      commandLine.scale, std::move(scummvm)});
}

} // namespace

int main(int argc, char** argv) {
    const tevrin::CommandLine commandLine =
        tevrin::parseCommandLine(std::span<char* const>(argv, static_cast<std::size_t>(argc)));
    const std::optional<int> status = tevrin::runCommand(commandLine);
    return tevrin::checkedOutput(status ? *status : openWindow(commandLine));
}
