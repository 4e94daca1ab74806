#pragma once
// What the program does for a command line that opens no window: help,
// version, an error, and the sub-commands, with their exit status.

#include "app/command_line.h"

#include <optional>

namespace tevrin {

// Runs the command and returns its exit status; nothing for the window, which
// the caller opens.
std::optional<int> runCommand(const CommandLine& commandLine);

// What a command printed must have reached standard output whole (a full disk,
// a closed pipe): otherwise a message and status 2, whatever the command said.
int checkedOutput(int status);

} // namespace tevrin
