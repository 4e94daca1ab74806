#pragma once
// Writing the edited record back into its save file.

#include "save/exe_patcher.h"
#include "save/file_io.h"
#include "save/save_session.h"

#include <filesystem>

namespace tevrin {

// Keeps _SAVEnnn.BAK once, reads the file as it is on disk now, writes every
// field at the session's edition, replaces the file atomically, then patches
// MAIN.EXE to match the options. When the save cannot be read or written
// nothing changes and the result says why, for the help line; a failed patch
// of MAIN.EXE is reported too, after the save itself was written.
FileResult saveCurrentGame(const std::filesystem::path& folder, const SaveSession& session, const ExeOptions& options);

} // namespace tevrin
