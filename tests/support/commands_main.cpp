// The program's command line without its window, for the save and command-line
// tests: the same parsing and sub-commands as tevrin, built without SDL, so
// those tests need neither the window program nor SDL built first.

#include "app/command_line.h"
#include "app/run_command.h"

#include <cstddef>
#include <iostream>
#include <optional>
#include <span>

int main(int argc, char** argv) {
    const tevrin::CommandLine commandLine =
        tevrin::parseCommandLine(std::span<char* const>(argv, static_cast<std::size_t>(argc)));
    const std::optional<int> status = tevrin::runCommand(commandLine);
    if (!status) std::cerr << "tevrin: this build of the command line opens no window\n";
    return tevrin::checkedOutput(status ? *status : 2);
}
