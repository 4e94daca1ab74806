#include "app/command_line.h"
#include "gamedata/program_info.h"
#include "screens/startup.h"

#include <iostream>

int main(int argc, char** argv) {
    using namespace tevrin;
    const CommandLine commandLine = parseCommandLine(std::span<char* const>(argv, static_cast<std::size_t>(argc)));
    switch (commandLine.action) {
    case CommandAction::Help:
        std::cout << usageText();
        return 0;
    case CommandAction::Version:
        std::cout << "Tevrin " << kProgramVersion << "\n";
        return 0;
    case CommandAction::Invalid:
        std::cerr << "tevrin: " << commandLine.error << "\n\n" << usageText();
        return 2;
    case CommandAction::Dump:
        return dumpToStream(commandLine.dumpPath, std::cout, std::cerr);
    case CommandAction::Window:
        return runTevrin({gameFolder(commandLine), commandLine.scale});
    }
    return 2;
}
