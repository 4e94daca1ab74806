#pragma once
// Start-up in its fixed order, then the event loop.

#include <filesystem>

namespace tevrin {

struct StartOptions {
    std::filesystem::path gameFolder; // saves and MAIN.EXE
    int scale = 1;                    // window magnification 1..4
};

// Returns the process exit code.
int runTevrin(const StartOptions& options);

} // namespace tevrin
