/*
 * Calls runMapOverviewHotspots directly: a helper opens the board's map list from map 8 through
 * the event loop, then each test fills app.input by hand and checks the return value,
 * lastHelpText, the screen and the save. Each case builds its own TestApp, so one case's travel
 * cannot change the next one's start.
 */
#include "screens/map_geometry.h"
#include "screens/map_screen.h"
#include "screens/screen_hooks.h"
#include "test_app.h"
#include "ui/event_loop.h"

#include <string>

#include <gtest/gtest.h>

namespace tevrin {
namespace {

using testing::TestApp;

// The map screen of map 8 with the help seen, then "MOVE CAMP".
void openListFromMap(TestApp& t) {
    Sav& sav = t.app.session.sav;
    sav.locMap = 8;
    sav.locX = 70;
    sav.locY = 2;
    sav.locDirection = 3;
    t.app.mapHelpShown = true;
    registerScreenPasses(t.app);
    enterMapScreen(t.app);
    t.platform.click(560, 350);
    runEventLoop(t.app);
    // Only the window is reopened; the input left by the MOVE CAMP click stays, and the tests
    // overwrite the fields they use.
    t.platform.open = true;
}

TEST(MapOverview, MoveCampOpensTheListWithTheCurrentMapFramed) {
    TestApp t;
    openListFromMap(t);
    EXPECT_EQ(t.app.screen, Screen::Board);
    EXPECT_EQ(t.app.panel, PanelState::MapOverview);
    const MapPoint frame = thumbnailFrame(8);
    EXPECT_EQ(t.platform.presentedPixel(frame.x, frame.y + 20), kAccentRed);
    EXPECT_EQ(t.platform.presentedPixel(frame.x + 57, frame.y + 20), kAccentRed);
    EXPECT_NE(t.platform.presentedPixel(thumbnailFrame(9).x, frame.y + 20), kAccentRed);
}

TEST(MapOverview, ThumbnailsNameTravelAndSendTheCamp) {
    struct Case {
        int x, y;
        std::string help;
        int mapAfterClick; // 8: nothing happens
    };
    const Case cases[] = {
        {250, 20, "Click to travel to Gladstone Keep", 1},
        {300, 70, "You are currently in Caves Level 3", 8}, // the current map still redraws the map screen
        {573, 20, "Click to travel to Caves Level 2", 7},   // x = 573 reaches into the next row: k = 6
        {573, 70, "Click to travel to Mines Level 1", 13},  // k = 12
        {573, 215, "", 8},                                  // beyond the empty place on the last row
        {520, 230, "", 8},                                  // the empty 30th place
    };
    for (const Case& c : cases) {
        TestApp t;
        openListFromMap(t);
        t.app.input.x = c.x;
        t.app.input.y = c.y;
        // leftHeld and click = 1 stand for a fresh left press at the pointer; all six cases, empty
        // places included, expect the call to report it handled.
        t.app.input.leftHeld = true;
        t.app.input.click = 1;
        EXPECT_TRUE(runMapOverviewHotspots(t.app)) << c.x << "," << c.y;
        EXPECT_EQ(t.app.lastHelpText, c.help) << c.x << "," << c.y;
        const Sav& sav = t.app.session.sav;
        EXPECT_EQ(sav.locMap, c.mapAfterClick) << c.x << "," << c.y;
        const bool travelled = !c.help.empty();
        EXPECT_EQ(t.app.screen, travelled ? Screen::Map : Screen::Board) << c.x << "," << c.y;
        // On travel the call clears leftHeld, so the same press is not taken as a click on the map
        // screen that would move the party; with no travel it stays set.
        EXPECT_EQ(t.app.input.leftHeld, !travelled) << c.x << "," << c.y; // the click does not move the party
        EXPECT_EQ(sav.locX, 70);
        EXPECT_EQ(sav.locY, 2);
        EXPECT_EQ(sav.locDirection, 3);
    }
}

TEST(MapOverview, ListAnswersOnlyWhileItIsOpen) {
    TestApp t;
    openListFromMap(t);
    t.app.input.x = 250;
    t.app.input.y = 20;
    t.app.input.click = 1;
    // With another panel open the list ignores the click, and with the panel back but x = 600 the
    // pointer is off the thumbnails, so both calls return false and locMap stays 8.
    t.app.panel = PanelState::MagicPanel;
    EXPECT_FALSE(runMapOverviewHotspots(t.app));
    t.app.panel = PanelState::MapOverview;
    t.app.input.x = 600;
    EXPECT_FALSE(runMapOverviewHotspots(t.app));
    EXPECT_EQ(t.app.session.sav.locMap, 8);
}

} // namespace
} // namespace tevrin
