#pragma once
// The program's command line: the window (default) on a game folder or save,
// the sub-commands export, import, diff and dump, a text dump to standard
// output (--dump, as before the sub-commands), help and version.

#include <filesystem>
#include <iosfwd>
#include <optional>
#include <span>
#include <string>

namespace tevrin {

enum class CommandAction { Window, Dump, Export, Import, Diff, Help, Version, Invalid };

struct CommandLine {
    CommandAction action = CommandAction::Window;
    std::filesystem::path dumpPath;              // Dump; Export; Import and Diff: the save (Diff: the first)
    std::filesystem::path otherPath;             // Import: the edits ("-": standard input); Diff: the second save
    bool dryRun = false;                         // Import --dry-run
    std::optional<std::filesystem::path> folder; // DIR, SAVEFILE or --game-dir: where the game is
    int scale = 0;                               // --scale: window magnification 1..4; 0: fit the display
    std::string error;                           // for Invalid: one line
    std::string hint;                            // for Invalid: a second line that helps, or nothing
    std::string help;                            // for Help: the text to show
};

CommandLine parseCommandLine(std::span<char* const> arguments);

std::string usageText();

// Writes the dump of the save at `path` to `out`, with the cheats probed from
// MAIN.EXE beside it. On failure writes one line to `err` and nothing to `out`.
// Returns the exit status: 0, or 2 on failure.
int dumpToStream(const std::filesystem::path& path, std::ostream& out, std::ostream& err);

} // namespace tevrin
