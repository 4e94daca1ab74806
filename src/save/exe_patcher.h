#pragma once
// The two cheats that live in the game's executable MAIN.EXE: an invincible
// party and magic that refills after casting.

#include "save/exe_sites.h"
#include "save/file_io.h"
#include "save/save_record.h"

#include <filesystem>
#include <optional>

namespace tevrin {

enum class ExeBackup {
    Missing,  // none yet: the first patching of a clean MAIN.EXE makes it
    Copy,     // a copy of MAIN.EXE outside the sites, which tells the sites apart
    NotACopy, // another file, left alone (and said when saving)
    Unusable, // not a regular file, or unreadable
};

struct ExeOptions {
    bool mainExeFound = false;
    bool invincible = false; // INVINCIBLE, as the box shows it
    bool infinimagi = false; // INFINIMAGI
    // Found once at start-up and kept for the whole run, so that switching a
    // cheat never moves them.
    PatchSites sites{};
    CheatState onDisk{}; // what MAIN.EXE carries now
    // Why the cheats cannot be switched (MAIN.EXE unreadable, or patched at a
    // place that belongs to no known cheat); nothing when they can.
    std::optional<FileError> problem = std::nullopt;
    ExeBackup backup = ExeBackup::Missing; // what MAIN.BAK is to MAIN.EXE
};

// Whether the boxes may be ticked: MAIN.EXE is there and its cheats are known.
bool cheatsSwitchable(const ExeOptions& options);

// Whether MAIN.EXE has a place for the cheat held in `cheat` (&ExeOptions::invincible
// or &ExeOptions::infinimagi); a cheat without one cannot be switched.
bool cheatHasSite(const ExeOptions& options, bool ExeOptions::*cheat);

// Whether a save may make MAIN.EXE carry `wanted`: the next start must tell
// its look-alike sites apart, from MAIN.EXE alone or from a clean MAIN.BAK
// (one that is there, or the one this save makes).
bool cheatsCanBeCarried(const ExeOptions& options, CheatState wanted);

// Why MAIN.EXE does not show whether the cheats are on (it could not be read,
// or was patched at a place either cheat could use); nothing when it does, or
// when there is no MAIN.EXE.
std::optional<std::string> cheatsStateUnknown(const ExeOptions& options);

// Why not, in one short line for the health and magic panels.
std::string cheatsUnavailableLine(const ExeOptions& options);

// The options for a ScummVM save: no cheats, and the reason.
ExeOptions scummvmExeOptions();

// Reads MAIN.EXE of the folder once at start-up: whether it exists, where its
// cheat sites lie, which cheats it carries, and whether it is the CD edition
// (editionInUse := CD).
void probeGameExecutable(const std::filesystem::path& folder, ExeOptions& options, SaveEdition& editionInUse);

// MAIN.EXE carries the chosen cheats (or needed no change), and what the user
// must know about it all the same: no backup made, a cheat without a site,
// patched elsewhere.
struct Patched {
    std::optional<FileError> note;
};
using PatchResult = Result<Patched>;

// Makes MAIN.EXE carry exactly the chosen cheats at the sites found at
// start-up, keeping MAIN.BAK as a one-time copy of the clean executable. When
// the boxes match what MAIN.EXE carries, the file is neither read nor written.
PatchResult applyExecutablePatches(const std::filesystem::path& folder, ExeOptions& options);

} // namespace tevrin
