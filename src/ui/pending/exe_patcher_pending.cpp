// Temporary stand-in (see README.md).
#include "save/exe_patcher.h"

namespace tevrin {

void probeGameExecutable(const std::filesystem::path& folder, ExeOptions& options, SaveEdition&) {
    options.mainExeFound = std::filesystem::exists(folder / "MAIN.EXE");
}

} // namespace tevrin
