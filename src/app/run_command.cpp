/*
 * Maps a parsed command line to its action and exit status: runCommand prints help, version or an
 * error itself and hands the sub-commands the standard streams, while checkedOutput turns any
 * status into 2 when standard output could not take what was written.
 */
#include "app/run_command.h"

#include "cli/commands.h"
#include "gamedata/program_info.h"

#include <cerrno>
#include <iostream>
#include <string>
#include <system_error>

namespace tevrin {

// The failed write left its reason in errno; nothing after it writes.
int checkedOutput(int status) {
    std::cout.flush();
    if (std::cout) return status;
    // errno is read here, before writing the message to standard error can change it.
    const int reason = errno;
    std::cerr << "tevrin: cannot write to standard output"
              << (reason != 0 ? ": " + std::generic_category().message(reason) : std::string()) << "\n";
    return 2;
}

std::optional<int> runCommand(const CommandLine& commandLine) {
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
    // The window is no command here: the empty result leaves it to the caller, and main's value_or
    // turns it into 2.
    case CommandAction::Window:
        return std::nullopt;
    }
    return 2;
}

} // namespace tevrin
