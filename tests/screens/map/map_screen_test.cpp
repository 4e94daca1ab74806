#include "board_fixture.h"
#include "screens/common/navigation.h"
#include "screens/map/map_geometry.h"
#include "screens/map/map_state.h"

#include <gtest/gtest.h>

namespace tevrin {
namespace {

// The board of a save on map 3 at cell (8, 9), facing east, with the help
// panel of the map already seen.
class MapScreen : public BoardTest {
protected:
    void SetUp() override {
        BoardTest::SetUp();
        place();
    }
    void place() {
        sav().locMap = 3;
        sav().locX = 40;
        sav().locY = 1;
        sav().locDirection = 1;
        app.map->helpShown = true;
    }
    // Runs the loop over the script so far; the window can be used again afterwards.
    void runScript() {
        run();
        platform.open = true;
        app.input = InputState{};
    }
};

TEST_F(MapScreen, ClickPutsThePartyOnTheCell) {
    struct Case {
        int x, y;
        int locX, locY;
    };
    const Case cases[] = {
        {10, 14, 0, 0},     // top-left corner of the surface
        {457, 397, 255, 3}, // bottom-right corner: cell 31, 31
        {24, 20, 1, 0},     // column 1, row 0
        {10, 26, 32, 0},    // column 0, row 1
    };
    for (const Case& c : cases) {
        place();
        enterMapScreen(app);
        platform.click(c.x, c.y);
        runScript();
        EXPECT_EQ(sav().locX, c.locX) << c.x << "," << c.y;
        EXPECT_EQ(sav().locY, c.locY) << c.x << "," << c.y;
        EXPECT_EQ(sav().locDirection, 1) << c.x << "," << c.y;
    }
}

TEST_F(MapScreen, OnlyAClickOnAnotherCellRedraws) {
    struct Case {
        int x, y;
        bool redrawn;
    };
    const Case cases[] = {
        {130, 128, false}, // the cell the party stands on (8, 9)
        {144, 128, true},  // the next cell
    };
    for (const Case& c : cases) {
        place();
        enterMapScreen(app);
        app.canvas.fillRect(300, 300, 303, 303, Rgb{1, 2, 3}); // gone only with a full redraw
        platform.click(c.x, c.y);
        runScript();
        EXPECT_EQ(app.canvas.pixel(301, 301) != (Rgb{1, 2, 3}), c.redrawn) << c.x << "," << c.y;
    }
}

TEST_F(MapScreen, RightButtonHeldTurnsEveryQuarterSecond) {
    struct Case {
        int x, y;
        int heldMs;
        int turns;
    };
    const Case cases[] = {
        {200, 200, 200, 1},  {200, 200, 450, 2},
        {200, 200, 700, 3},  {200, 200, 1200, 5}, // about a second: four turns and the next one
        {480, 200, 1200, 0},                      // right of the surface
    };
    for (const Case& c : cases) {
        place();
        sav().locDirection = 0;
        enterMapScreen(app);
        platform.move(c.x, c.y).press(MouseButton::Right).wait(c.heldMs).release(MouseButton::Right);
        runScript();
        EXPECT_EQ(sav().locDirection, c.turns % 4) << c.heldMs << " ms at " << c.x;
        EXPECT_EQ(sav().locX, 40) << c.heldMs;
    }
}

// The pixels of the arrow's box that the arrow changed.
struct ArrowPixels {
    int total = 0, top = 0, bottom = 0, left = 0, right = 0, outside = 0;
};

ArrowPixels arrowPixels(const std::vector<std::uint32_t>& before, const std::vector<std::uint32_t>& after,
                        MapPoint reference) {
    ArrowPixels p;
    for (int y = 0; y < Canvas::kHeight; ++y) {
        for (int x = 0; x < Canvas::kWidth; ++x) {
            const int pixel = y * Canvas::kWidth + x;
            const auto i = static_cast<std::size_t>(pixel);
            if (before[i] == after[i]) continue;
            const int dx = x - reference.x, dy = y - reference.y;
            if (dx < 0 || dx > 9 || dy < 0 || dy > 9) {
                ++p.outside;
                continue;
            }
            ++p.total;
            if (dy < 4) ++p.top;
            if (dy > 5) ++p.bottom;
            if (dx < 4) ++p.left;
            if (dx > 5) ++p.right;
        }
    }
    return p;
}

TEST_F(MapScreen, ArrowIsDrawnInThePartysCellTowardsItsFacing) {
    // locX 40, locY 1 is cell (8, 9): the arrow's box starts at (126, 116).
    constexpr MapPoint reference{126, 116};
    app.map->arrow = ArrowColour{255, 255, 255, ArrowPhase::GreenBlueFall}; // white, seen on any map
    sav().locDirection = 7;                                                 // no arrow
    drawMapScreen(app);
    const std::vector<std::uint32_t> without = app.canvas.pixels();
    for (int direction = 0; direction < 4; ++direction) {
        sav().locDirection = static_cast<std::uint8_t>(direction);
        app.map->arrow = ArrowColour{255, 255, 255, ArrowPhase::GreenBlueFall};
        drawMapScreen(app);
        presentChanges(app);
        const ArrowPixels p = arrowPixels(without, app.canvas.pixels(), reference);
        EXPECT_EQ(p.outside, 0) << direction;
        EXPECT_GT(p.total, 10) << direction;
        EXPECT_EQ(platform.presentedPixel(reference.x + 4, reference.y + 4), kWhite) << direction;
        switch (direction) {
        case 0:
            EXPECT_GT(p.top, p.bottom);
            break; // the barb sits at the tip
        case 1:
            EXPECT_GT(p.right, p.left);
            break;
        case 2:
            EXPECT_GT(p.bottom, p.top);
            break;
        default:
            EXPECT_GT(p.left, p.right);
            break;
        }
    }
}

TEST_F(MapScreen, PulseRunsOnTheClockAtAboutThirtyFrames) {
    enterMapScreen(app);
    const int before = platform.presents;
    platform.wait(1000);
    runScript();
    // The loop sleeps between frames instead of polling every millisecond.
    EXPECT_GE(platform.presents - before, 25);
    EXPECT_LE(platform.presents - before, 35);
    // About 660 of the 1020 steps of a cycle: past white, green and blue falling.
    EXPECT_EQ(app.map->arrow.phase, ArrowPhase::GreenBlueFall);
    EXPECT_EQ(app.map->arrow.red, 255);
    EXPECT_LT(app.map->arrow.green, 200);
}

TEST_F(MapScreen, EnterOrEscapeAnswersTheHelpPanelsOk) {
    for (const Key key : {Key::Enter, Key::Escape}) {
        app.map->helpShown = false;
        platform.click(109, 380); // the board's "MAP"
        runScript();
        ASSERT_EQ(app.screen, Screen::MapHelp);
        platform.key(key);
        runScript();
        EXPECT_EQ(app.screen, Screen::Map) << static_cast<int>(key);
        EXPECT_TRUE(app.map->helpShown);
        EXPECT_NE(platform.presentedPixel(100, 280), (Rgb{166, 89, 77})) << "the panel's face is gone";
        platform.click(560, 380); // CLOSE MAP
        runScript();
    }
}

TEST_F(MapScreen, HelpPanelComesOnceARun) {
    app.map->helpShown = false;
    platform.click(109, 380); // the board's "MAP"
    runScript();
    EXPECT_EQ(app.screen, Screen::MapHelp);
    EXPECT_EQ(sav().locX, 40); // the click that opened the map did not move the party
    const Rgb panelFace{166, 89, 77};
    EXPECT_EQ(platform.presentedPixel(100, 280), panelFace);

    // While the panel is up the arrow stands still and the map does not react.
    const int presents = platform.presents;
    platform.wait(500).click(144, 128);
    runScript();
    EXPECT_EQ(platform.presents, presents);
    EXPECT_EQ(sav().locX, 40);

    platform.click(320, 320); // OK
    runScript();
    EXPECT_TRUE(app.map->helpShown);
    EXPECT_EQ(app.screen, Screen::Map);
    EXPECT_NE(platform.presentedPixel(100, 280), panelFace);

    platform.click(560, 380); // CLOSE MAP
    runScript();
    EXPECT_EQ(app.screen, Screen::Board);
    platform.click(109, 380);
    runScript();
    EXPECT_EQ(app.screen, Screen::Map);
    EXPECT_TRUE(app.map->helpShown);
}

TEST_F(MapScreen, UnknownMapNumberIsSaidOnAPlainPage) {
    sav().locMap = 42;
    enterMapScreen(app);
    presentChanges(app);
    EXPECT_EQ(app.screen, Screen::Map);
    EXPECT_EQ(platform.presentedPixel(20, 300), kPanelBackground);
    int text = 0; // the line "Unknown map number 42" centred on the surface
    for (int x = 100; x < 370; ++x) {
        for (int y = 190; y < 210; ++y) text += platform.presentedPixel(x, y) != kPanelBackground;
    }
    EXPECT_GT(text, 100);
}

} // namespace
} // namespace tevrin
