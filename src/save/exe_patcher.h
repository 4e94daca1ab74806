#pragma once
// The two cheats that live in the game's executable MAIN.EXE: an invincible
// party and magic that refills after casting.

#include "save/file_io.h"
#include "save/save_record.h"

#include <filesystem>

namespace tevrin {

struct ExeOptions {
    bool mainExeFound = false;
    int invincible = 0; // INVINCIBLE
    int infinimagi = 0; // INFINIMAGI
};

// Reads MAIN.EXE of the folder once at start-up: whether it exists, which
// cheats it carries, and whether it is the CD edition (editionInUse := CD).
void probeGameExecutable(const std::filesystem::path& folder, ExeOptions& options, SaveEdition& editionInUse);

// Makes MAIN.EXE carry exactly the chosen cheats, keeping MAIN.BAK as a
// one-time copy of the executable from before its first change.
FileResult applyExecutablePatches(const std::filesystem::path& folder, const ExeOptions& options);

} // namespace tevrin
