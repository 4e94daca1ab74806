#include "app/command_line.h"
#include "app/game_folder.h"
#include "cli/commands.h"
#include "gamedata/program_info.h"
#include "save/file_io.h"
#include "screens/front/startup.h"

#include <filesystem>
#include <iostream>
#include <system_error>
#include <utility>

// On Windows SDL's own entry point calls this main with the arguments in UTF-8.
#include <SDL_main.h>

int main(int argc, char** argv) {
    using namespace tevrin;
    const CommandLine commandLine = parseCommandLine(std::span<char* const>(argv, static_cast<std::size_t>(argc)));
    switch (commandLine.action) {
    case CommandAction::Help:
        std::cout << commandLine.help;
        return 0;
    case CommandAction::Version:
        std::cout << "Tevrin " << kProgramVersion << "\n";
        return 0;
    case CommandAction::Invalid:
        std::cerr << "tevrin: " << commandLine.error << "\n\n" << usageText();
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
