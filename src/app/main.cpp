#include "app/command_line.h"
#include "app/console.h"
#include "app/game_folder.h"
#include "app/run_command.h"
#include "save/file_io.h"
#include "save/scummvm_folders.h"
#include "screens/startup.h"

#include <filesystem>
#include <iostream>
#include <sstream>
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

// A command's answer when nothing would show what it prints (the windowed
// program started without a console): caught and shown in a box.
int answerInBox(const tevrin::CommandLine& commandLine) {
    std::ostringstream answer;
    std::streambuf* const out = std::cout.rdbuf(answer.rdbuf());
    std::streambuf* const err = std::cerr.rdbuf(answer.rdbuf());
    const int status = tevrin::runCommand(commandLine).value_or(2);
    std::cout.rdbuf(out);
    std::cerr.rdbuf(err);
    tevrin::showAnswerBox(answer.str(), status != 0);
    return status;
}

} // namespace

int main(int argc, char** argv) {
    const tevrin::CommandLine commandLine =
        tevrin::parseCommandLine(std::span<char* const>(argv, static_cast<std::size_t>(argc)));
    if (commandLine.action == tevrin::CommandAction::Window) return tevrin::checkedOutput(openWindow(commandLine));
    if (!tevrin::connectConsole()) return answerInBox(commandLine);
    return tevrin::checkedOutput(tevrin::runCommand(commandLine).value_or(2));
}
