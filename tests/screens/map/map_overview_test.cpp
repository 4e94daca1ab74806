/*
 * Checks the board's map list through the event loop: a fixture opens the map screen of map 8 and
 * clicks MOVE CAMP, then each test reads the panel state, presented pixels, help text and the
 * save. Travelling changes only locMap, and the list reacts only while the MapOverview panel is
 * open and the pointer is over a thumbnail.
 */
#include "board_fixture.h"
#include "screens/common/board_state.h"
#include "screens/common/navigation.h"
#include "screens/map/map_geometry.h"
#include "screens/map/map_state.h"

#include <string>

#include <gtest/gtest.h>

namespace tevrin {
namespace {

// The board's map list, opened by "MOVE CAMP" on the map screen of map 8.
class MapOverview : public BoardTest {
protected:
    void openListFromMap() {
        sav().locMap = 8;
        sav().locX = 70;
        sav().locY = 2;
        sav().locDirection = 3;
        // Marking the help as seen skips the MapHelp panel, so the click at (560, 350) reaches
        // MOVE CAMP.
        app.map->helpShown = true;
        enterMapScreen(app);
        platform.click(560, 350);
        run();
        // Reopening the window and clearing the input lets each case run a fresh script on the
        // same app.
        platform.open = true;
        app.input = InputState{};
    }
};

TEST_F(MapOverview, MoveCampOpensTheListWithTheCurrentMapFramed) {
    openListFromMap();
    EXPECT_EQ(app.screen, Screen::Board);
    EXPECT_EQ(app.board->panel, PanelState::MapOverview);
    const MapPoint frame = thumbnailFrame(8);
    // The frame's left edge at frame.x and right edge at frame.x + 57 are red, but the next
    // thumbnail's left edge is not, so only map 8 is framed.
    EXPECT_EQ(platform.presentedPixel(frame.x, frame.y + 20), kAccentRed);
    EXPECT_EQ(platform.presentedPixel(frame.x + 57, frame.y + 20), kAccentRed);
    EXPECT_NE(platform.presentedPixel(thumbnailFrame(9).x, frame.y + 20), kAccentRed);
}

TEST_F(MapOverview, ThumbnailsNameTravelAndSendTheCamp) {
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
        openListFromMap();
        platform.click(c.x, c.y);
        run();
        EXPECT_EQ(app.help.text, c.help) << c.x << "," << c.y;
        const Sav& saved = sav();
        EXPECT_EQ(saved.locMap, c.mapAfterClick) << c.x << "," << c.y;
        // A help line means a thumbnail was hit, and any hit, the current map included, switches
        // to the map screen; empty places leave the board up.
        const bool travelled = !c.help.empty();
        EXPECT_EQ(app.screen, travelled ? Screen::Map : Screen::Board) << c.x << "," << c.y;
        EXPECT_EQ(saved.locX, 70);
        EXPECT_EQ(saved.locY, 2);
        EXPECT_EQ(saved.locDirection, 3);
    }
}

TEST_F(MapOverview, ListAnswersOnlyWhileItIsOpen) {
    openListFromMap();
    pointAt(250, 20, Click::Press);
    app.board->panel = PanelState::MagicPanel;
    EXPECT_FALSE(runMapOverviewHotspots(app));
    app.board->panel = PanelState::MapOverview;
    app.input.x = 600;
    EXPECT_FALSE(runMapOverviewHotspots(app));
    EXPECT_EQ(sav().locMap, 8);
}

} // namespace
} // namespace tevrin
