#pragma once
// Start-up in its fixed order, then the event loop.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace tevrin {

// The first screen when no save opens at once: the welcome screen, or the
// chooser of a game folder named on the command line.
enum class StartScreen { Welcome, Chooser };

struct StartOptions {
    std::filesystem::path gameFolder; // saves and MAIN.EXE
    // Folders looked in without finding the game, named on the welcome screen.
    std::vector<std::filesystem::path> foldersWithoutSaves;
    std::string saveFile; // a save file name in the game folder to open at once ("" = none)
    StartScreen firstScreen = StartScreen::Welcome;
    int scale = 0; // window magnification 1..4; 0: the largest that fits the display
    // ScummVM's save folders, looked in when no folder was named.
    std::vector<std::filesystem::path> scummvmFolders;
};

struct App;

// Returns the process exit code.
int runTevrin(const StartOptions& options);

// The last steps before the loop, on an App that knows its folder: the dump
// chord and the screen passes wired, the arrow pointer, then the save named
// `saveFile` on the board; when there is no such save, the chooser if it is
// `firstScreen` and the folder has saves, else the welcome screen.
void startScreens(App& app, std::string_view saveFile = {}, StartScreen firstScreen = StartScreen::Welcome);

} // namespace tevrin
