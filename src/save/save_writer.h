#pragma once
// Writing the edited record back into its save file.

#include "save/exe_patcher.h"
#include "save/file_io.h"
#include "save/save_layout.h"
#include "save/save_session.h"

#include <filesystem>
#include <optional>
#include <string>

namespace tevrin {

struct SaveResult {
    FileResult save;    // the save file itself
    PatchResult cheats; // MAIN.EXE, after the save was written
};

// Keeps the save's one-time backup, reads the file as it is on disk now, writes
// the fields that differ from the session's `written` record (every field
// without one) at the session's edition (a ScummVM save: in its game data,
// packed back as it was found), replaces the file atomically, then patches
// MAIN.EXE to match the options (never for a ScummVM save, which the game's
// MAIN.EXE does not run). When the save cannot be read or written nothing
// changes; MAIN.EXE is only touched after the save was written.
SaveResult saveCurrentGame(const std::filesystem::path& folder, const SaveSession& session, ExeOptions& options);

// Writes into the save file at `path` only the fields of `edited` that differ
// from `written` (every field without it), over the bytes the file holds now:
// a file the game rewrote meanwhile keeps all its bytes outside the edited
// fields. Keeps the one-time backup and replaces the file atomically. Equal
// records touch nothing, not even the backup. With a ScummVM layout the file
// on disk must still be a ScummVM save of the game; its own header places the
// fields and it is packed back as it was found.
FileResult writeSaveChanges(const std::filesystem::path& path, const std::optional<Sav>& written, const Sav& edited,
                            const FieldLayout& layout);

// What the help line says after saving: "" when all went as asked.
std::string saveReport(const SaveResult& result, const SaveSession& session);

} // namespace tevrin
