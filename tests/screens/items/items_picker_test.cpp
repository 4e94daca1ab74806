// The item picker: hotspots, paging, tabs, sort boxes, the filter and drawing.
#include "board_fixture.h"
#include "screens/common/board_state.h"
#include "screens/common/navigation.h"
#include "screens/common/picker_state.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace tevrin {
namespace {

constexpr Rgb kThumb{195, 134, 32};

// Builds the list, then opens the picker without rebuilding it; the pointer log is cleared so
// tests see only the pointer changes their own clicks cause.
struct PickerTest : BoardTest {
    void SetUp() override {
        BoardTest::SetUp();
        buildItemList(app);
        openItemPicker(app, false);
        platform.pointers.clear(); // the board set the arrow
    }
    bool at(int x, int y, Click click = Click::None) {
        pointAt(x, y, click);
        return runItemPickerHotspots(app);
    }
    // Holds a button on a hotspot for a number of passes; the list's first index after each.
    std::vector<int> hold(int x, int y, MouseButton button, int passes) {
        // Only the chosen button counts as held, so passes without a click page as if that button
        // stayed down.
        app.input.leftHeld = button == MouseButton::Left;
        app.input.rightHeld = button == MouseButton::Right;
        std::vector<int> firsts;
        for (int i = 0; i < passes; ++i) {
            at(x, y);
            firsts.push_back(app.picker->first);
        }
        // Released again so later passes in the same test do not keep paging.
        app.input.leftHeld = app.input.rightHeld = false;
        return firsts;
    }
    void clickTab(int x, int y) { at(x, y, Click::Press); }
    // Pauses take virtual time only while the scripted window is open.
    void keepWindowOpen() { platform.wait(60000); }
};

TEST_F(PickerTest, GridNamesTheItemUnderThePointer) {
    at(222, 55);
    EXPECT_EQ(app.help.hovered, "ITEM #1");
    // The grid shows 8 columns of 42 pixels over 4 rows, so its last cell holds index 31.
    at(556, 221); // bottom-right cell: index 31
    EXPECT_EQ(app.help.hovered, "ITEM #" + std::to_string(app.picker->items[31]));
    clickTab(300, 40); // Heal: seven items
    // Column 7 of the top row is index 7, one past Heal's last index, 6.
    at(222 + 42 * 7, 60);
    EXPECT_EQ(app.help.hovered, "") << "beyond the list";
    at(222 + 42 * 6, 60);
    EXPECT_EQ(app.help.hovered, "ITEM #262");
}

TEST_F(PickerTest, AClickOnTheGridPutsTheItemInHand) {
    const Sav before = app.edit.session.sav;
    clickTab(300, 40); // Heal
    at(230, 60, Click::Press);
    EXPECT_EQ(app.edit.hand.item, 216);
    at(230 + 42, 60, Click::Press); // another choice replaces it
    EXPECT_EQ(app.edit.hand.item, 217);
    EXPECT_EQ(platform.pointers, (std::vector<int>{app.catalogue[216].icon, app.catalogue[217].icon}));
    at(230 + 42 * 7, 60, Click::Press); // beyond the list
    EXPECT_EQ(app.edit.hand.item, 217);
    EXPECT_EQ(app.edit.session.sav.ODL, before.ODL) << "the picker never touches the save";
}

TEST_F(PickerTest, ArrowsPageWhileHeld) {
    struct Case {
        const char* what;
        int startFirst;
        int x, y;
        MouseButton button;
        std::vector<int> firsts; // after each pass
        std::uint64_t pauseMs;
    };
    // Left steps 8 indices (a row) and right steps 32 (a page); both stop at the list's maxFirst,
    // 256, or at 0. The pauses match 250 ms for each pass that moved the list: three moves in the
    // first case give 750, and two in each of the others give 500.
    const std::vector<Case> cases = {
        {"down by rows", 232, 565, 210, MouseButton::Left, {240, 248, 256, 256}, 750},
        {"down by pages, then to the end", 200, 565, 210, MouseButton::Right, {232, 256, 256}, 500},
        {"up by rows", 16, 565, 60, MouseButton::Left, {8, 0, 0}, 500},
        {"up by pages, then to the top", 40, 565, 60, MouseButton::Right, {8, 0, 0}, 500},
    };
    keepWindowOpen();
    for (const Case& c : cases) {
        app.picker->first = static_cast<std::uint16_t>(c.startFirst);
        // Each case measures its own pauses from this reading.
        const std::uint64_t clock = platform.clock;
        EXPECT_EQ(hold(c.x, c.y, c.button, static_cast<int>(c.firsts.size())), c.firsts) << c.what;
        EXPECT_EQ(platform.clock - clock, c.pauseMs) << c.what;
    }
}

TEST_F(PickerTest, ShortListsDoNotPage) {
    clickTab(300, 40); // Heal: maxFirst 0
    // This first pass redraws for the help line, so the count taken next sees only what the held
    // arrows do.
    at(565, 210);      // the help line shows the arrow's text first
    int presents = platform.presents;
    hold(565, 210, MouseButton::Left, 2);
    hold(565, 210, MouseButton::Right, 2);
    EXPECT_EQ(platform.presents, presents);
    at(300, 100);
    presents = platform.presents;
    app.input.wheel = -1;
    at(300, 100);
    EXPECT_EQ(app.input.wheel, 0) << "the turn is consumed";
    EXPECT_EQ(platform.presents, presents);
    EXPECT_EQ(app.picker->first, 0);
}

TEST_F(PickerTest, AWheelTurnMovesThreeRows) {
    keepWindowOpen();
    app.input.wheel = -1; // towards the user: down
    at(300, 100);
    // One turn moves three rows, 24 indices, from 0, and the clock then shows 150 ms passed.
    EXPECT_EQ(app.picker->first, 24);
    EXPECT_EQ(app.input.wheel, 0);
    EXPECT_EQ(platform.clock, 150u);
    app.input.wheel = 1;
    at(300, 100);
    EXPECT_EQ(app.picker->first, 0);
    app.picker->filter = "a"; // a list of 26..32 items pages once
    buildItemList(app);
    // Cut to 26 items with last index 25, so maxFirst is 8 and the 24-index turn stops there.
    app.picker->items.resize(26);
    app.picker->last = 25;
    app.input.wheel = -1;
    at(300, 100);
    EXPECT_EQ(app.picker->first, 8);
}

TEST_F(PickerTest, TabsRebuildTheListFromTheTop) {
    // Set deep in the list to show that a tab change resets it to 0.
    app.picker->first = 64;
    clickTab(300, 40);
    EXPECT_EQ(app.picker->category, 5);
    EXPECT_EQ(app.picker->items, (std::vector<ItemCode>{216, 217, 218, 225, 228, 246, 262}));
    EXPECT_EQ(app.picker->last, 6);
    EXPECT_EQ(app.picker->first, 0);
    const int presents = platform.presents;
    clickTab(300, 40); // the selected tab again: nothing
    EXPECT_EQ(platform.presents, presents);
    EXPECT_EQ(app.help.hovered, "CATEGORY");
}

TEST_F(PickerTest, SortBoxesCycleAndClearTheHelpLine) {
    at(290, 230);
    EXPECT_EQ(app.help.hovered, "A-Z");
    at(290, 230, Click::Press);
    EXPECT_EQ(app.picker->sort, PickerSort::NameUp);
    EXPECT_EQ(app.picker->items.front(), 239);
    EXPECT_EQ(app.help.hovered, "") << "cleared, so the next pass names the new action";
    at(290, 230);
    EXPECT_EQ(app.help.hovered, "Z-A");
    at(350, 230, Click::Press); // attack replaces A-Z
    EXPECT_EQ(app.picker->sort, PickerSort::AttackUp);
    // From AttackUp the A-Z box starts its own cycle at NameUp, then NameDown, then None, where
    // the list is back in code order.
    at(290, 230, Click::Press);
    at(290, 230, Click::Press);
    at(290, 230, Click::Press);
    EXPECT_EQ(app.picker->sort, PickerSort::None);
    EXPECT_EQ(app.picker->items.front(), 1);
}

TEST_F(PickerTest, FilterAsksForTextAndASecondClickRemovesIt) {
    // The typed text and Enter are queued first; the click on the filter box then reads them as
    // the filter.
    platform.type("SwOrD").key(Key::Enter);
    at(540, 230, Click::Press);
    EXPECT_EQ(app.picker->filter, "SwOrD");
    EXPECT_EQ(app.picker->items.size(), 14u);
    EXPECT_EQ(app.help.hovered, "");
    // A second click on the box clears the filter and rebuilds the full list, with last index 278.
    at(540, 230, Click::Press);
    EXPECT_EQ(app.picker->filter, "");
    EXPECT_EQ(app.picker->last, 278);
    platform.type("zzzzzzzzzzzz").key(Key::Enter);
    at(540, 230, Click::Press);
    EXPECT_EQ(app.picker->filter, "zzzzzzzzzz") << "kept to 10 characters";
    EXPECT_EQ(app.picker->last, kEmptyList);
    at(300, 100);
    EXPECT_EQ(app.help.hovered, "NO ITEM");
    // With the list empty, a grid click must not leave an item in hand.
    EXPECT_FALSE(at(300, 100, Click::Press) && app.edit.hand.item != 0);
}

TEST_F(PickerTest, ScrollThumbFollowsTheFirstRow) {
    struct Case {
        int category;
        int first;
        int top; // game pixels
    };
    // The top follows first linearly over a 56-pixel track: 37 + 56 × 128 / 256 = 65.
    const Case cases[] = {
        {9, 0, 37},   // top of the track
        {9, 256, 93}, // bottom of the track
        {9, 128, 65},
        {5, 0, 37}, // nothing to page: at the top
    };
    for (const Case& c : cases) {
        app.picker->category = c.category;
        buildItemList(app);
        app.picker->first = static_cast<std::uint16_t>(c.first);
        openItemPicker(app, false);
        presentChanges(app);
        // Presented pixels are at twice game scale; a row just inside the thumb's top edge must
        // have its colour, and one just above it must not.
        EXPECT_EQ(platform.presentedPixel(569, 2 * c.top + 3), kThumb) << c.category << " " << c.first;
        EXPECT_NE(platform.presentedPixel(569, 2 * c.top - 4), kThumb) << c.category << " " << c.first;
    }
}

TEST_F(PickerTest, OpeningFromTheBackpackKeepsTheBuiltList) {
    app.picker->sort = PickerSort::NameUp;
    buildItemList(app);
    // The list is not rebuilt here, so opening with false still shows the A-Z order, while opening
    // with true rebuilds from the current sort.
    app.picker->sort = PickerSort::None; // as the empty backpack slot does
    openItemPicker(app, false);
    EXPECT_EQ(app.board->panel, PanelState::ItemPicker);
    EXPECT_EQ(app.picker->items.front(), 239) << "still the A-Z order until the next change";
    openItemPicker(app, true);
    EXPECT_EQ(app.picker->items.front(), 1);
}

} // namespace
} // namespace tevrin
