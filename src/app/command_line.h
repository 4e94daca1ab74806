#pragma once
// The program's command line: the window (default) on a game folder or save,
// a text dump to standard output, help and version.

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
    std::optional<std::filesystem::path> folder; // DIR, SAVEFILE or --game-dir: where the game is
    int scale = 1;                               // --scale: window magnification 1..4
    std::string error;                           // for Invalid
};

CommandLine parseCommandLine(std::span<char* const> arguments);

std::string usageText();

// Writes the dump of the save at `path` to `out`, with the cheats probed from
// MAIN.EXE beside it. On failure writes one line to `err` and nothing to `out`.
// Returns the exit status: 0, or 2 on failure.
int dumpToStream(const std::filesystem::path& path, std::ostream& out, std::ostream& err);

} // namespace tevrin
