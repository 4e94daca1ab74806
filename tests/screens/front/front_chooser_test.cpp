/*
 * Drives the save chooser through a scripted platform and checks both the app's state (screen,
 * chooser offset, highlighted row) and the last presented frame. Each test adds saves with
 * addSaves, reaches the chooser through toChooser, queues more input on the same platform and then
 * calls run, which plays the script. The assertions then read the app and the frame. arrowShown
 * and rowHasColour test fixed screen rectangles for the two arrows and the four rows. A
 * parameterised suite ties arrow visibility to the save count, and a table of cases over thirty
 * saves covers the wheel, the keys and a held arrow.
 */
#include "front_fixture.h"
#include "screens/front/chooser_scroll.h"
#include "screens/front/chooser_state.h"
#include "text_shown.h"

#include <string>

namespace tevrin::front_test {
namespace {

// An arrow is shown when its place is not plain panel face.
bool arrowShown(const ScriptedPlatform& platform, int top) {
    // Scans a box 49 pixels wide and 31 high, with x from 304 to 352 and y from top to top + 30;
    // one pixel that is not panel face is enough. Callers pass 100 for the up arrow and 296 for
    // the down arrow.
    for (int y = top; y <= top + 30; ++y)
        for (int x = 304; x <= 352; ++x)
            if (platform.presentedPixel(x, y) != kPanelFace) return true;
    return false;
}

bool rowHasColour(const ScriptedPlatform& platform, int row, Rgb colour) {
    // Rows are 34 pixels apart: row 0 starts at y 142 and row 3 at y 244; each band is 22 pixels
    // high and runs from x 68 to 574.
    const int top = 142 + 34 * row;
    return anyPixel(platform, 68, top, 574, top + 21, colour);
}

class Chooser : public FrontTest {
protected:
    void addSaves(int count) {
        // Saves go into even slots (0, 2, 4 …), but the descriptions count 0, 1, 2, so the save at
        // list offset i reads "Game number i", which the wheel and key test relies on.
        for (int i = 0; i < count; ++i) addSave(i * 2, "Game number " + std::to_string(i));
    }
    // Returns the platform so that callers can chain more input after the chooser has opened.
    ScriptedPlatform& toChooser() { return platform.wait(1000).click(kMenuX, kMenuLoadY).wait(500); }
};

struct ScrollCase {
    const char* what;
    int saves;
    // Any letter other than 'U' clicks the down arrow.
    const char* clicks; // D = down arrow, U = up arrow
    int offset;
    bool upShown;
    bool downShown;
};

class ChooserScrolling : public Chooser, public ::testing::WithParamInterface<ScrollCase> {};

TEST_P(ChooserScrolling, ArrowsAppearAndAreCovered) {
    const ScrollCase& c = GetParam();
    addSaves(c.saves);
    toChooser();
    for (const char* k = c.clicks; *k != '\0'; ++k)
        platform.click(kArrowX, *k == 'U' ? kUpArrowY : kDownArrowY).wait(100);
    run();
    ASSERT_EQ(app->screen, Screen::Chooser);
    EXPECT_EQ(app->chooser->offset, c.offset);
    EXPECT_EQ(arrowShown(platform, 100), c.upShown);
    EXPECT_EQ(arrowShown(platform, 296), c.downShown);
    // With six saves all four rows are gold; with none, no row is.
    for (int row = 0; row < 4; ++row) // rows with an entry carry gold text, the others none
        EXPECT_EQ(rowHasColour(platform, row, kGold), row < c.saves) << "row " << row + 1;
}

// Six saves over four rows cap the offset at 6 − 4 = 2, so the third "D" leaves it at 2. The
// lambda names each case after its what field.
INSTANTIATE_TEST_SUITE_P(Front, ChooserScrolling,
                         ::testing::Values(ScrollCase{"no_saves", 0, "DU", 0, false,
                                                      false}, // four empty rows, no arrows
                                           ScrollCase{"four_saves", 4, "D", 0, false, false}, // exactly fills the rows
                                           ScrollCase{"six_at_entry", 6, "", 0, false, true}, // more below row 4
                                           ScrollCase{"six_one_down", 6, "D", 1, true, true}, // up arrow appears
                                           ScrollCase{"six_two_down", 6, "DD", 2, true, false},    // down arrow covered
                                           ScrollCase{"six_three_down", 6, "DDD", 2, true, false}, // nothing more below
                                           ScrollCase{"six_back_one", 6, "DDU", 1, true, true},    // down arrow again
                                           ScrollCase{"six_back_home", 6, "DDUU", 0, false, true}),
                         [](const auto& info) { return std::string(info.param.what); });

// A folder of 30 saves: the wheel, the keys and an arrow held down scroll it,
// and row 1 shows the save at the offset.
TEST_F(Chooser, TheWheelTheKeysAndAHeldArrowScroll) {
    constexpr int kSaves = 30;
    // The highest offset with four rows showing: 30 − 4 = 26.
    constexpr int kLast = kSaves - 4;
    // One row on the press, plus one per repeat after the first delay within the held second; with
    // a 400 ms delay and 100 ms repeats this would be 1 + 600 / 100 = 7.
    constexpr int kHeldRows = 1 + (1000 - kHeldArrowDelayMs) / kHeldArrowRepeatMs; // held 1 s
    struct Case {
        const char* what;
        void (*script)(ScriptedPlatform&);
        // The held-arrow case allows one row either way for timing; every other case needs an
        // exact offset.
        int lowest; // the offset reached: lowest..highest
        int highest;
    };
    const Case cases[] = {
        {"wheel down", [](ScriptedPlatform& p) { p.wheel(-1); }, kWheelRows, kWheelRows},
        {"wheel down twice, up once", [](ScriptedPlatform& p) { p.wheel(-1).wait(10).wheel(-1).wait(10).wheel(1); },
         kWheelRows, kWheelRows},
        {"Page Down", [](ScriptedPlatform& p) { p.key(Key::PageDown); }, 4, 4},
        {"End", [](ScriptedPlatform& p) { p.key(Key::End); }, kLast, kLast},
        {"End, Page Up", [](ScriptedPlatform& p) { p.key(Key::End).wait(10).key(Key::PageUp); }, kLast - 4, kLast - 4},
        {"End, Home", [](ScriptedPlatform& p) { p.key(Key::End).wait(10).key(Key::Home); }, 0, 0},
        {"Down twice, Up once",
         [](ScriptedPlatform& p) { p.key(Key::Down).wait(10).key(Key::Down).wait(10).key(Key::Up); }, 1, 1},
        {"two quick clicks on the down arrow",
         [](ScriptedPlatform& p) { p.click(kArrowX, kDownArrowY).wait(100).click(kArrowX, kDownArrowY); }, 2, 2},
        {"the down arrow held for a second",
         [](ScriptedPlatform& p) { p.move(kArrowX, kDownArrowY).press().wait(1000).release(); }, kHeldRows - 1,
         kHeldRows + 1},
        {"the down arrow held for ten seconds",
         [](ScriptedPlatform& p) { p.move(kArrowX, kDownArrowY).press().wait(10'000).release(); }, kLast, kLast},
    };
    addSaves(kSaves);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh script for each case; the thirty saves written once, just above, stay in the
        // folder.
        platform = ScriptedPlatform{};
        // The pointer is parked away from the rows, so no row is highlighted and row 1 can be
        // checked for gold text.
        toChooser().move(600, 380);
        c.script(platform);
        platform.wait(100);
        run();
        ASSERT_EQ(app->screen, Screen::Chooser);
        const int offset = app->chooser->offset;
        EXPECT_GE(offset, c.lowest);
        EXPECT_LE(offset, c.highest);
        EXPECT_TRUE(frameShowsCentred(platform, kPanelFace, Font::Normal, "Game number " + std::to_string(offset), 320,
                                      142, TextColour::Gold));
        // The down arrow is shown exactly while offset < 26.
        EXPECT_EQ(arrowShown(platform, 296), offset < kLast);
    }
}

TEST_F(Chooser, WithoutSavesOnlyCancelReacts) {
    toChooser();
    // Clicks each row, then both arrows; with no saves none of these may react.
    for (int y : kRowY) platform.click(kRowX, y).wait(100);
    platform.click(kArrowX, kUpArrowY).wait(100).click(kArrowX, kDownArrowY).wait(100);
    platform.click(kCancelX, kCancelY).wait(5000);
    run();
    EXPECT_EQ(app->screen, Screen::Chooser);
    EXPECT_EQ(app->currentEntry, -1); // no row opened anything
    EXPECT_FALSE(platform.open);
    // The 5000 ms wait is never played out because the window closed on "Cancel".
    EXPECT_FALSE(platform.scriptDone()); // "Cancel" closed the window at once
}

TEST_F(Chooser, HoverHighlightsARowAndTheArrowsClearIt) {
    addSaves(2);
    toChooser().move(kRowX, kRowY[1]).wait(100);
    run();
    // highlighted counts rows from 1: hovering over kRowY[1] gives 2, and 0 means no highlight.
    EXPECT_EQ(app->chooser->highlighted, 2);
    EXPECT_TRUE(rowHasColour(platform, 1, kWhite));
    EXPECT_FALSE(rowHasColour(platform, 0, kWhite));
}

TEST_F(Chooser, HoverOverAnArrowClearsTheHighlight) {
    addSaves(2);
    toChooser().move(kRowX, kRowY[1]).wait(100).move(kArrowX, kUpArrowY).wait(100);
    run();
    EXPECT_EQ(app->chooser->highlighted, 0);
    EXPECT_FALSE(rowHasColour(platform, 1, kWhite));
    EXPECT_TRUE(rowHasColour(platform, 1, kGold));
}

} // namespace
} // namespace tevrin::front_test
