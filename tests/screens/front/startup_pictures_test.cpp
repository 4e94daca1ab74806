// Pictures are decoded when first drawn. Right after start-up every screen must
// still draw complete at its first present: the frames presented on a store
// that has decoded nothing yet equal those on a store that decoded everything.

#include "front_fixture.h"
#include "gamedata/item_catalogue.h"
#include "screens/common/navigation.h"
#include "screens/startup.h"
#include "support/places.h"

#include <functional>
#include <string_view>
#include <utility>

namespace tevrin::front_test {
namespace {

// Keeps a digest of every presented frame.
struct FrameRecorder : ScriptedPlatform {
    std::vector<std::size_t> frames;
    void present(const Canvas& canvas) override {
        ScriptedPlatform::present(canvas);
        const std::string_view bytes(reinterpret_cast<const char*>(lastFrame.data()), lastFrame.size() * 4);
        frames.push_back(std::hash<std::string_view>{}(bytes));
    }
};

struct Walk {
    const char* what;
    void (*script)(ScriptedPlatform&);
    int fewestFrames; // the walk reached its last screen
};

// Each step waits long enough for the screen it opens to be drawn and ready.
ScriptedPlatform& step(ScriptedPlatform& p, int x, int y) {
    return p.click(x, y).wait(500);
}

const Walk kWalks[] = {
    {"chooser, board, picker, inventory, purse, map, save question",
     [](ScriptedPlatform& p) {
         p.wait(1000);
         for (auto [x, y] : {std::pair{kMenuX, kMenuLoadY},
                             {kRowX, kRowY[0]}, // the first save's board
                             {399, 383},
                             {240, 70},
                             {399, 383}, // the picker; its first item into the backpack
                             {250, 330},
                             {600, 220}, // Conrad's inventory, the purse
                             {109, 380},
                             {316, 320},
                             {560, 380},      // the map, its help, back
                             centre("SAVE")}) // the save question
             step(p, x, y);
     },
     25},
    {"about", [](ScriptedPlatform& p) { step(p.wait(1000), kMenuX, 358).key(Key::PageDown).wait(500); }, 20},
};

class StartupPictures : public FrontTest {
protected:
    // Start-up as the program does it, on the given store, then the walk.
    std::vector<std::size_t> frames(const ImageStore& images, const Walk& walk) {
        addSave(1, "Walk party");
        FrameRecorder recorder;
        walk.script(recorder);
        App walkApp(recorder, images, sharedFonts());
        walkApp.gameFolder = folder;
        walkApp.catalogue = loadCatalogue();
        probeGameExecutable(folder, walkApp.options, walkApp.editionInUse);
        walkApp.saveList = buildSaveList(folder);
        buildItemList(walkApp);
        startScreens(walkApp);
        runEventLoop(walkApp);
        return recorder.frames;
    }
};

TEST_F(StartupPictures, EveryScreenDrawsCompleteAtItsFirstPresent) {
    for (const Walk& walk : kWalks) {
        const ImageStore cold;
        const ImageStore warm;
        ASSERT_TRUE(warm.missing().empty());
        const std::vector<std::size_t> first = frames(cold, walk);
        const std::vector<std::size_t> ready = frames(warm, walk);
        EXPECT_GE(first.size(), static_cast<std::size_t>(walk.fewestFrames)) << walk.what;
        ASSERT_EQ(first.size(), ready.size()) << walk.what;
        for (std::size_t i = 0; i < first.size(); ++i) EXPECT_EQ(first[i], ready[i]) << walk.what << ": frame " << i;
    }
}

} // namespace
} // namespace tevrin::front_test
