#pragma once
// Writing the edited record back into its save file.

#include "save/exe_patcher.h"
#include "save/file_io.h"
#include "save/save_session.h"

#include <filesystem>

namespace tevrin {

// Keeps _SAVEnnn.BAK once, reads the file as it is on disk now, writes every
// field at the session's edition, replaces the file atomically, then patches
// MAIN.EXE to match the options. On failure nothing is written and the result
// says why, for the help line.
FileResult saveCurrentGame(const std::filesystem::path& folder, const SaveSession& session,
                           const ExeOptions& options);

} // namespace tevrin
