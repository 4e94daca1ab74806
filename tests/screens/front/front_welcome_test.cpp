#include "front_fixture.h"
#include "screens/common/navigation.h"
#include "screens/front/welcome_state.h"
#include "ui/colour.h"

#include <string>

namespace tevrin::front_test {
namespace {

// The rightmost column in the rectangle holding the colour, or -1.
int rightmostPixel(const ScriptedPlatform& platform, int x1, int y1, int x2, int y2, Rgb colour) {
    for (int x = x2; x >= x1; --x)
        for (int y = y1; y <= y2; ++y)
            if (platform.presentedPixel(x, y) == colour) return x;
    return -1;
}

struct LabelCase {
    const char* what;
    const char* mainExe; // nullptr: no MAIN.EXE in the folder
    const char* label;   // nullptr: no label
};

class WelcomeLabel : public FrontTest, public ::testing::WithParamInterface<LabelCase> {};

TEST_P(WelcomeLabel, EditionLabelOnlyWithTheGameExecutable) {
    const LabelCase& c = GetParam();
    if (c.mainExe != nullptr) addMainExe(c.mainExe);
    platform.wait(1000);
    run();

    // The menu starts with "Create new game" highlighted and the others normal.
    EXPECT_TRUE(anyPixel(platform, 212, 304, 378, 321, kMenuHighlight));
    EXPECT_FALSE(anyPixel(platform, 212, 322, 378, 380, kMenuHighlight));
    EXPECT_TRUE(anyPixel(platform, 212, 358, 378, 375, kMenuNormal));

    const int right = rightmostPixel(platform, 540, 380, 639, 399, kEditionGrey);
    if (c.label == nullptr) {
        EXPECT_EQ(right, -1);
        return;
    }
    const int width = app->canvas.textWidth(Font::Small, c.label);
    // The grey copy starts at x = 552 and ends within its last glyph's side bearing.
    EXPECT_LE(right, 552 + width);
    EXPECT_GE(right, 552 + width - 10);
    EXPECT_TRUE(anyPixel(platform, 550, 384, 560, 399, kBlack));
}

INSTANTIATE_TEST_SUITE_P(Front, WelcomeLabel,
                         ::testing::Values(LabelCase{"none", nullptr, nullptr},
                                           LabelCase{"disk", "MZ game of the disk edition", "DISK V."},
                                           LabelCase{"cd", "MZ game V CD1.02 D of the CD edition", "V CD1.02 D"}),
                         [](const auto& info) { return std::string(info.param.what); });

using WelcomeMenu = FrontTest;

TEST_F(WelcomeMenu, HoverMovesTheHighlight) {
    platform.wait(1000).move(kMenuX, kMenuLoadY).wait(100).move(100, 100).wait(100);
    run();
    // Entry 2 took the highlight from entry 1 and keeps it after the pointer left the menu.
    EXPECT_EQ(app->welcome->highlighted, WelcomeEntry::LoadGame);
    EXPECT_TRUE(anyPixel(platform, 212, 322, 378, 339, kMenuHighlight));
    EXPECT_FALSE(anyPixel(platform, 212, 304, 378, 321, kMenuHighlight));
    EXPECT_TRUE(anyPixel(platform, 212, 304, 378, 321, kMenuNormal));
}

TEST_F(WelcomeMenu, LeaveBlinksFor400MsThenClosesTheWindow) {
    platform.wait(1000).doubleClick(150, 150).wait(100).click(kMenuX, 376).wait(5000);
    run();
    EXPECT_FALSE(platform.open);
    EXPECT_FALSE(platform.scriptDone()); // closed by the program, not by the end of the script
    EXPECT_EQ(platform.clock, 1000u + 100u + 400u);
    EXPECT_EQ(app->welcome->highlighted, std::nullopt);
    EXPECT_EQ(app->edit.hand.item, 0); // the pointer game ends with the choice
    EXPECT_EQ(platform.pointers.back(), 0);
}

TEST_F(WelcomeMenu, AboutOpensTheViewerAndTheWayBackRedrawsWithoutWaitOrLabel) {
    addMainExe();
    platform.wait(1000).click(kMenuX, 358).wait(500);
    run();
    EXPECT_EQ(app->screen, Screen::About);

    const std::uint64_t clock = platform.clock;
    returnToWelcomeScreen(*app);
    presentChanges(*app);
    EXPECT_EQ(app->screen, Screen::Welcome);
    EXPECT_EQ(platform.clock, clock);
    EXPECT_EQ(rightmostPixel(platform, 540, 380, 639, 399, kEditionGrey), -1);
    EXPECT_EQ(app->welcome->highlighted, WelcomeEntry::NewGame);
    EXPECT_TRUE(anyPixel(platform, 212, 304, 378, 321, kMenuHighlight));
}

struct CycleCase {
    int doubleClicks;
    int icon;
};

class PointerCycle : public FrontTest, public ::testing::WithParamInterface<CycleCase> {};

TEST_P(PointerCycle, DoubleClicksOutsideTheMenuStepThePointer) {
    platform.wait(1000);
    for (int i = 0; i < GetParam().doubleClicks; ++i) platform.doubleClick(100, 100);
    platform.click(100, 100); // a single click does not step
    run();
    EXPECT_EQ(app->edit.hand.item, GetParam().icon);
    EXPECT_EQ(platform.pointers.back(), GetParam().icon);
}

INSTANTIATE_TEST_SUITE_P(Front, PointerCycle,
                         ::testing::Values(CycleCase{1, 1},     // first icon after the arrow
                                           CycleCase{140, 140}, // the last icon of the cycle
                                           CycleCase{141, 0}),  // back to the arrow
                         [](const auto& info) { return std::to_string(info.param.doubleClicks) + "_double_clicks"; });

} // namespace
} // namespace tevrin::front_test
