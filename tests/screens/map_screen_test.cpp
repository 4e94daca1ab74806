#include "screens/map_geometry.h"
#include "screens/map_screen.h"
#include "screens/screen_hooks.h"
#include "test_app.h"
#include "ui/event_loop.h"

#include <gtest/gtest.h>

namespace tevrin {
namespace {

using testing::TestApp;

// A save on map 3 at cell (8, 9), facing east, with the help panel already seen.
void placeParty(App& app) {
    Sav& sav = app.session.sav;
    sav.locMap = 3;
    sav.locX = 40;
    sav.locY = 1;
    sav.locDirection = 1;
    app.mapHelpShown = true;
    registerScreenPasses(app);
}

// Runs the loop over the script given so far; the window can be used again afterwards.
void run(TestApp& t) {
    runEventLoop(t.app);
    t.platform.open = true;
}

TEST(MapScreen, ClickPutsThePartyOnTheCell) {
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
        TestApp t;
        placeParty(t.app);
        enterMapScreen(t.app);
        t.platform.click(c.x, c.y);
        run(t);
        EXPECT_EQ(t.app.session.sav.locX, c.locX) << c.x << "," << c.y;
        EXPECT_EQ(t.app.session.sav.locY, c.locY) << c.x << "," << c.y;
        EXPECT_EQ(t.app.session.sav.locDirection, 1) << c.x << "," << c.y;
    }
}

TEST(MapScreen, OnlyAClickOnAnotherCellRedraws) {
    struct Case {
        int x, y;
        bool redrawn;
    };
    const Case cases[] = {
        {130, 128, false}, // the cell the party stands on (8, 9)
        {144, 128, true},  // the next cell
    };
    for (const Case& c : cases) {
        TestApp t;
        placeParty(t.app);
        enterMapScreen(t.app);
        t.app.canvas.fillRect(300, 300, 303, 303, Rgb{1, 2, 3}); // gone only with a full redraw
        t.platform.click(c.x, c.y);
        run(t);
        EXPECT_EQ(t.app.canvas.pixel(301, 301) != (Rgb{1, 2, 3}), c.redrawn) << c.x << "," << c.y;
    }
}

TEST(MapScreen, RightButtonHeldTurnsEveryQuarterSecond) {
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
        TestApp t;
        placeParty(t.app);
        t.app.session.sav.locDirection = 0;
        enterMapScreen(t.app);
        t.platform.move(c.x, c.y).press(MouseButton::Right).wait(c.heldMs).release(MouseButton::Right);
        run(t);
        EXPECT_EQ(t.app.session.sav.locDirection, c.turns % 4) << c.heldMs << " ms at " << c.x;
        EXPECT_EQ(t.app.session.sav.locX, 40) << c.heldMs;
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
            const auto i = static_cast<std::size_t>(y * Canvas::kWidth + x);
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

TEST(MapScreen, ArrowIsDrawnInThePartysCellTowardsItsFacing) {
    // locX 40, locY 1 is cell (8, 9): the arrow's box starts at (126, 116).
    constexpr MapPoint reference{126, 116};
    TestApp t;
    placeParty(t.app);
    t.app.arrowRed = 255; // white, seen on any map
    t.app.arrowGreen = 255;
    t.app.arrowBlue = 255;
    t.app.arrowPhase = 2;
    t.app.session.sav.locDirection = 7; // no arrow
    drawMapScreen(t.app);
    const std::vector<std::uint32_t> without = t.app.canvas.pixels();
    for (int direction = 0; direction < 4; ++direction) {
        t.app.session.sav.locDirection = static_cast<std::uint8_t>(direction);
        t.app.arrowRed = t.app.arrowGreen = t.app.arrowBlue = 255;
        t.app.arrowPhase = 2;
        drawMapScreen(t.app);
        const ArrowPixels p = arrowPixels(without, t.app.canvas.pixels(), reference);
        EXPECT_EQ(p.outside, 0) << direction;
        EXPECT_GT(p.total, 10) << direction;
        EXPECT_EQ(t.platform.presentedPixel(reference.x + 4, reference.y + 4), kWhite) << direction;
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

TEST(MapScreen, PulseRunsOnTheClockAtAboutThirtyFrames) {
    TestApp t;
    placeParty(t.app);
    enterMapScreen(t.app);
    const int before = t.platform.presents;
    t.platform.wait(1000);
    run(t);
    // The loop sleeps between frames instead of polling every millisecond.
    EXPECT_GE(t.platform.presents - before, 25);
    EXPECT_LE(t.platform.presents - before, 35);
    // About 660 of the 1020 steps of a cycle: past white, green and blue falling.
    EXPECT_EQ(t.app.arrowPhase, 2);
    EXPECT_EQ(t.app.arrowRed, 255);
    EXPECT_LT(t.app.arrowGreen, 200);
}

TEST(MapScreen, HelpPanelComesOnceARun) {
    TestApp t;
    placeParty(t.app);
    t.app.mapHelpShown = false;
    enterMapScreen(t.app);
    EXPECT_EQ(t.app.screen, Screen::MapHelp);
    const Rgb panelFace{166, 89, 77};
    EXPECT_EQ(t.platform.presentedPixel(100, 280), panelFace);

    // While the panel is up the arrow stands still and the map does not react.
    const int presents = t.platform.presents;
    t.platform.wait(500).click(144, 128);
    run(t);
    EXPECT_EQ(t.platform.presents, presents);
    EXPECT_EQ(t.app.session.sav.locX, 40);

    t.platform.click(320, 320); // OK
    run(t);
    EXPECT_TRUE(t.app.mapHelpShown);
    EXPECT_EQ(t.app.screen, Screen::Map);
    EXPECT_NE(t.platform.presentedPixel(100, 280), panelFace);

    t.platform.click(560, 380); // CLOSE MAP
    run(t);
    EXPECT_EQ(t.app.screen, Screen::Board);
    enterMapScreen(t.app);
    EXPECT_EQ(t.app.screen, Screen::Map);
    EXPECT_TRUE(t.app.mapHelpShown);
}

TEST(MapScreen, UnknownMapNumberIsSaidOnAPlainPage) {
    TestApp t;
    placeParty(t.app);
    t.app.session.sav.locMap = 42;
    enterMapScreen(t.app);
    EXPECT_EQ(t.app.screen, Screen::Map);
    EXPECT_EQ(t.platform.presentedPixel(20, 300), kPanelBackground);
    int text = 0; // the line "Unknown map number 42" centred on the surface
    for (int x = 100; x < 370; ++x) {
        for (int y = 190; y < 210; ++y) text += t.platform.presentedPixel(x, y) != kPanelBackground;
    }
    EXPECT_GT(text, 100);
}

} // namespace
} // namespace tevrin
