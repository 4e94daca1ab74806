#pragma once
// A party board on a fresh App, driven through the scripted platform, with a
// save copied from a new-game template into a temporary game folder.

#include "gamedata/embedded_resources.h"
#include "save/file_io.h"
#include "save/save_set.h"
#include "screens/common/navigation.h"
#include "screens/register_screens.h"
#include "support/places.h"
#include "support/shared_pictures.h"
#include "support/temp_folder.h"
#include "ui/app.h"
#include "ui/event_loop.h"
#include "ui/scripted_platform.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

namespace tevrin {

// Points inside the board's hotspots that the tests click.
inline constexpr int kYesX = 235, kYesY = 245; // "Yes" of the save question
inline constexpr int kMinusX = 181;            // the scroll's add/remove column
inline constexpr int kStripY = 383;            // the backpack strip
constexpr int stripX(int column) {
    return 231 + 42 * column;
}
// The party slots' health, inventory and magic hotspots.
inline constexpr int kSlotY = 330;
constexpr int healthX(int slot) {
    return 195 + 150 * slot;
}
constexpr int inventoryX(int slot) {
    return 245 + 150 * slot;
}
constexpr int magicX(int slot) {
    return 295 + 150 * slot;
}

class BoardTest : public ::testing::Test {
protected:
    void SetUp() override {
        static const ItemCatalogue catalogue = loadCatalogue();
        app.catalogue = catalogue;
        app.gameFolder = folder;
        registerScreenPasses(app);
        openTemplate("NEWSAVDI");
    }

    // Copies the template to _SAVE001.DAT, opens it and shows the board.
    void openTemplate(std::string_view resource) {
        const auto bytes = findResource(resource);
        ASSERT_TRUE(bytes.has_value());
        ASSERT_TRUE(writeFileAtomically(savePath(), *bytes).ok());
        ASSERT_TRUE(openSave(folder, slotFileName(1, ".DAT"), app.edit.session, app.editionInUse).ok());
        enterBoard(app);
    }

    std::filesystem::path savePath(std::string_view extension = ".DAT") const {
        return folder / slotFileName(1, extension);
    }
    std::vector<std::uint8_t> fileBytes(std::string_view extension = ".DAT") const {
        return readWholeFile(savePath(extension)).valueOr({});
    }

    // The pass's pointer and click, for calling one hotspot chain directly.
    void pointAt(int x, int y, Click click = Click::None) {
        app.input.x = x;
        app.input.y = y;
        app.input.click = click;
    }

    // Runs the scripted input through the event loop until the script ends.
    void run() { runEventLoop(app); }

    // One step of a test: the gestures `script` adds to the scripted platform
    // (the window open again), run through the loop.
    void step(auto&& script) {
        platform.open = true;
        script(platform);
        run();
    }

    // A left click at (x, y) run through the loop, the scripted window open again.
    void clickAt(int x, int y) {
        platform.open = true;
        platform.click(x, y);
        run();
    }

    Sav& sav() { return app.edit.session.sav; }

    ScriptedPlatform platform;
    App app{platform, sharedImages(), sharedFonts()};
    support::TempFolder temp;
    std::filesystem::path folder = temp.path();
};

} // namespace tevrin
