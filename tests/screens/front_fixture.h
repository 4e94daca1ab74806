#pragma once
// A game folder in a temporary directory and the program started on it with
// the scripted platform, the way start-up does it with the real window.

#include "gamedata/embedded_resources.h"
#include "save/exe_patcher.h"
#include "save/save_set.h"
#include "screens/startup.h"
#include "support/shared_pictures.h"
#include "support/temp_folder.h"
#include "ui/app.h"
#include "ui/canvas.h"
#include "ui/event_loop.h"
#include "ui/fonts.h"
#include "ui/image_store.h"
#include "ui/scripted_platform.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

namespace tevrin::front_test {

inline std::vector<std::uint8_t> templateBytes(std::string_view name) {
    const auto bytes = findResource(name);
    if (!bytes) return {};
    return {bytes->begin(), bytes->end()};
}

inline std::vector<std::uint8_t> readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void writeFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// A Disk save with the given description (the Disk template, renamed).
inline std::vector<std::uint8_t> diskSave(std::string_view description) {
    std::vector<std::uint8_t> bytes = templateBytes("NEWSAVDI");
    std::fill_n(bytes.begin(), 40, std::uint8_t{0});
    std::copy(description.begin(), description.end(), bytes.begin());
    return bytes;
}

// A save whose edition cannot be decided: the Disk template without its marker.
inline std::vector<std::uint8_t> markerlessSave() {
    std::vector<std::uint8_t> bytes = diskSave("Lost marker");
    std::fill_n(bytes.begin() + 60, 3, std::uint8_t{0});
    return bytes;
}

// Whether any presented pixel in the rectangle (corners inside) has exactly this colour.
inline bool anyPixel(const ScriptedPlatform& platform, int x1, int y1, int x2, int y2, Rgb colour) {
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x)
            if (platform.presentedPixel(x, y) == colour) return true;
    return false;
}

class FrontTest : public ::testing::Test {
protected:
    void addSave(int slot, std::string_view description) {
        writeFile(folder / slotFileName(slot, ".DAT"), diskSave(description));
    }
    void addMainExe(std::string_view contents = "MZ plain game executable") {
        writeFile(folder / "MAIN.EXE", {contents.begin(), contents.end()});
    }

    // Start-up on the folder: probe, list, screens, the welcome screen. The
    // script (set up on `platform` before) runs through the event loop.
    // `afterListing` changes the folder once the list is read.
    void run(const std::function<void()>& afterListing = {}) {
        app = std::make_unique<App>(platform, sharedImages(), sharedFonts());
        app->gameFolder = folder;
        probeGameExecutable(folder, app->options, app->editionInUse);
        app->saveList = buildSaveList(folder);
        if (afterListing) afterListing();
        startScreens(*app);
        runEventLoop(*app);
    }

    Rgb pixel(int x, int y) const { return platform.presentedPixel(x, y); }

    support::TempFolder temp;
    std::filesystem::path folder = temp.path();
    ScriptedPlatform platform;
    std::unique_ptr<App> app;
};

// The face of the front screens' red-brown panels.
inline constexpr Rgb kPanelFace{166, 89, 77};

// Points of the front screens.
inline constexpr int kMenuX = 300;
inline constexpr int kMenuCreateY = 322;
inline constexpr int kMenuLoadY = 340;
inline constexpr int kRowX = 320;
inline constexpr int kRowY[4] = {158, 194, 228, 262};
inline constexpr int kArrowX = 325;
inline constexpr int kUpArrowY = 120;
inline constexpr int kDownArrowY = 318;
inline constexpr int kCancelX = 480;
inline constexpr int kCancelY = 318;
inline constexpr int kLeftButtonX = 235;  // "Disk", "Repair"
inline constexpr int kRightButtonX = 395; // "CD", "Quit"
inline constexpr int kButtonY = 245;

} // namespace tevrin::front_test
