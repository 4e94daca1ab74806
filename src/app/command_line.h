#pragma once
// The program's command line: the window (default), a text dump to standard
// output, help and version.

#include <filesystem>
#include <iosfwd>
#include <optional>
#include <span>
#include <string>

namespace tevrin {

enum class CommandAction { Window, Dump, Help, Version, Invalid };

struct CommandLine {
    CommandAction action = CommandAction::Window;
    std::filesystem::path dumpPath;              // for Dump
    std::optional<std::filesystem::path> folder; // --game-dir: the game folder instead of the program's
    int scale = 1;                               // --scale: window magnification 1..4
    std::string error;                           // for Invalid
};

CommandLine parseCommandLine(std::span<char* const> arguments);

std::string usageText();

// The game folder: --game-dir when given, else the program's own folder.
std::filesystem::path gameFolder(const CommandLine& commandLine);

// Writes the dump of the save at `path` to `out`, with the cheats probed from
// MAIN.EXE beside it. On failure writes one line to `err` and nothing to `out`.
// Returns the exit status: 0, or 2 on failure.
int dumpToStream(const std::filesystem::path& path, std::ostream& out, std::ostream& err);

} // namespace tevrin
