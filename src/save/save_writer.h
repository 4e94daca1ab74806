#pragma once
// Writing the edited record back into its save file.

#include "save/exe_patcher.h"
#include "save/file_io.h"
#include "save/save_session.h"

#include <filesystem>
#include <string>

namespace tevrin {

struct SaveResult {
    FileResult save;    // the save file itself
    PatchResult cheats; // MAIN.EXE, after the save was written
};

// Keeps the save's one-time .BAK, reads the file as it is on disk now, writes
// every field at the session's edition, replaces the file atomically, then
// patches MAIN.EXE to match the options. When the save cannot be read or
// written nothing changes; MAIN.EXE is only touched after the save was written.
SaveResult saveCurrentGame(const std::filesystem::path& folder, const SaveSession& session, ExeOptions& options);

// What the help line says after saving: "" when all went as asked.
std::string saveReport(const SaveResult& result, const SaveSession& session);

} // namespace tevrin
