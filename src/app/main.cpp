#include "app/command_line.h"
#include "app/game_folder.h"
#include "cli/commands.h"
#include "gamedata/program_info.h"
#include "save/file_io.h"
#include "screens/front/startup.h"

#include <cerrno>
#include <filesystem>
#include <iostream>
#include <system_error>
#include <utility>

// On Windows SDL's own entry point calls this main with the arguments in UTF-8.
#include <SDL_main.h>

namespace {

// What a command printed must have reached standard output whole (a full disk,
// a closed pipe): otherwise a message and status 2, whatever the command said.
// The failed write left its reason in errno; nothing after it writes.
int checkedOutput(int status) {
    std::cout.flush();
    if (std::cout) return status;
    const int reason = errno;
    std::cerr << "tevrin: cannot write to standard output"
              << (reason != 0 ? ": " + std::generic_category().message(reason) : std::string()) << "\n";
    return 2;
}

int runCommand(const tevrin::CommandLine& commandLine) {
    using namespace tevrin;
    switch (commandLine.action) {
    case CommandAction::Help:
        std::cout << commandLine.help;
        return 0;
    case CommandAction::Version:
        std::cout << "Tevrin " << kProgramVersion << "\n";
        return 0;
    case CommandAction::Invalid:
        std::cerr << "tevrin: " << commandLine.error << "\n";
        if (!commandLine.hint.empty()) std::cerr << "hint: " << commandLine.hint << "\n";
        return 2;
    case CommandAction::Dump:
        return dumpToStream(commandLine.dumpPath, std::cout, std::cerr);
    case CommandAction::Export:
        return runExport(commandLine.dumpPath, std::cout, std::cerr);
    case CommandAction::Import:
        return runImport(commandLine.otherPath, commandLine.dumpPath, commandLine.dryRun, std::cout, std::cerr);
    case CommandAction::Diff:
        return runDiff(commandLine.dumpPath, commandLine.otherPath, std::cout, std::cerr);
    case CommandAction::Window: {
        std::error_code error;
        GameFolderChoice where =
            chooseGameFolder(commandLine.folder, programFolder(), std::filesystem::current_path(error));
        // A folder or save named on the command line: its saves, not the menu, when no save opens at once.
        const StartScreen first = commandLine.folder ? StartScreen::Chooser : StartScreen::Welcome;
        return runTevrin({std::move(where.folder), std::move(where.foldersWithoutSaves), std::move(where.saveFile),
                          first, commandLine.scale});
    }
    }
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    const tevrin::CommandLine commandLine =
        tevrin::parseCommandLine(std::span<char* const>(argv, static_cast<std::size_t>(argc)));
    return checkedOutput(runCommand(commandLine));
}
