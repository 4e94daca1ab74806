#pragma once
// Writing the edited record back into its save file.

#include "save/exe_patcher.h"
#include "save/file_io.h"
#include "save/save_layout.h"
#include "save/save_session.h"
#include "save/unpacked_save.h"

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <variant>

namespace tevrin {

struct SaveResult {
    WriteResult save = Written{};   // the save file itself
    PatchResult cheats = Patched{}; // MAIN.EXE, after the save was written
    bool saveWritten = true;        // false when only the cheats were to change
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
// fields. Keeps the one-time backup and replaces the file atomically; a file
// written by another program between that reading and the replacement is left
// as that program made it (ChangedMeanwhile). Equal records touch nothing,
// not even the backup. With a ScummVM layout the file on disk must still be a
// ScummVM save of the game; its own header places the fields and it is packed
// back as it was found. `readLength` is the length the file had when
// `written` was read from it.
WriteResult writeSaveChanges(const std::filesystem::path& path, const std::optional<Sav>& written, const Sav& edited,
                             const FieldLayout& layout, std::optional<std::size_t> readLength = std::nullopt);

// The save in `file` (the bytes of `path` as they are now) unpacked, when it
// can take the changes from `written` to `edited`: it must hold every changed
// field (TooShort), still be a save of the layout it was read at and, for a
// DOS save, of the length it had then (NoLongerThisSave), and no object-list
// entry may have changed both here and on disk (EntryTaken). Otherwise why not.
std::variant<UnpackedSave, FileError> overwritableSave(std::span<const std::uint8_t> file,
                                                       const std::filesystem::path& path,
                                                       const std::optional<Sav>& written, const Sav& edited,
                                                       const FieldLayout& layout,
                                                       std::optional<std::size_t> readLength);

// Where the session's fields lie: its DOS edition, or its ScummVM save's layout.
FieldLayout layoutOf(const SaveSession& session);

// The length of the file when the session read it, if known.
std::optional<std::size_t> readLengthOf(const SaveSession& session);

// What the help line says after saving: "" when all went as asked.
std::string saveReport(const SaveResult& result, const SaveSession& session);

} // namespace tevrin
