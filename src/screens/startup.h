#pragma once
// Start-up in its fixed order, then the event loop.

#include <filesystem>

namespace tevrin {

struct StartOptions {
    std::filesystem::path gameFolder; // saves and MAIN.EXE
    int scale = 1;                    // window magnification 1..4
};

struct App;

// Returns the process exit code.
int runTevrin(const StartOptions& options);

// The last steps before the loop, on an App that knows its folder: the dump
// chord and the screen passes wired, the arrow pointer, the welcome screen.
void startScreens(App& app);

} // namespace tevrin
