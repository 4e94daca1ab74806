/*
 * Tests how the backpack strip at the foot of the board pages through the backpack and how its
 * slots behave. Each test writes backpack fields straight into the save, then scripts clicks,
 * holds or hovers on the platform double and runs the loop. The paging cases show a ring of 48
 * entries, 0 to 47, where the left button steps by one and the right button by nine.
 */
#include "board_fixture.h"
#include "screens/common/picker_state.h"

namespace tevrin {
namespace {

// Horizontal positions of the previous and next paging buttons on the strip.
constexpr int kPrevX = 190, kNextX = 610;

TEST_F(BoardTest, PagingWrapsAroundTheBackpack) {
    struct Page {
        int first;
        int x;
        MouseButton button;
        int expected;
    };
    // Wrap-around sums on 48 entries: 0−1 gives 47, 0−9 gives 39, 44+9 gives 5, 47+1 gives 0.
    const Page pages[] = {
        {0, kPrevX, MouseButton::Left, 47},  // one back from the start
        {0, kPrevX, MouseButton::Right, 39}, // nine back from the start
        {44, kNextX, MouseButton::Right, 5}, // nine on past the end
        {47, kNextX, MouseButton::Left, 0},  // one on past the end
    };
    for (const Page& page : pages) {
        sav().backpackFirst = static_cast<std::uint8_t>(page.first);
        // The double closes the window when a script ends, so it is reopened before each case.
        platform.open = true;
        platform.click(page.x, kStripY, page.button);
        run();
        EXPECT_EQ(sav().backpackFirst, page.expected) << "from " << page.first;
    }
}

TEST_F(BoardTest, HeldPagingButtonRepeatsAfterItsPause) {
    struct Hold {
        MouseButton button;
        int expected; // backpackFirst after holding "BACKPACK NEXT" for one second from 0
    };
    // From 0, one second held gives four steps of one with the left button and two steps of nine
    // with the right.
    const Hold holds[] = {{MouseButton::Left, 4}, {MouseButton::Right, 2 * 9}}; // 250 ms and 500 ms per step
    for (const Hold& hold : holds) {
        sav().backpackFirst = 0;
        platform.open = true;
        platform.move(kNextX, kStripY).press(hold.button).wait(1000).release(hold.button);
        run();
        EXPECT_EQ(sav().backpackFirst, hold.expected);
    }
}

TEST_F(BoardTest, PagingRedrawsOnlyTheStripAndPresentsOnce) {
    sav().backpackItems[1] = 0;
    sav().backpackItems[2] = 5;
    sav().ODL[4] = {0xFF, 0x07, 0x01, 0x00, 0x00};
    redrawBoard(app);
    // Hovering first and running lets the hover redraw be presented before the reference frame is
    // taken, so only the click's change is counted.
    platform.move(kNextX, kStripY).wait(1);
    run();
    const std::vector<std::uint32_t> before = platform.lastFrame;
    const int presents = platform.presents;
    platform.open = true;
    platform.press().release();
    run();
    EXPECT_EQ(platform.presents, presents + 1);
    std::size_t changedAbove = 0, changedStrip = 0;
    for (std::size_t i = 0; i < before.size(); ++i) {
        // Rows below 358 (the index divided by the 640-pixel width) lie above the strip.
        if (before[i] == platform.lastFrame[i]) continue;
        (i / 640 < 358 ? changedAbove : changedStrip)++;
    }
    EXPECT_EQ(changedAbove, 0u);
    EXPECT_GT(changedStrip, 0u);
}

TEST_F(BoardTest, StripSlotsAreNamedByTheirReference) {
    // Starting at 46, the first three columns show entries 46, 47 and then 0 after the wrap.
    sav().backpackFirst = 46;
    sav().backpackItems[46] = 0;
    sav().backpackItems[47] = 5;
    sav().backpackItems[0] = 399;
    sav().ODL[4] = {0xFF, 0x07, 0x01, 0x00, 0x00}; // entry 5: code 263
    struct Hover {
        int column;
        const char* name;
    };
    // Slot contents 0, 5 and 399 name the three columns in order.
    const Hover hovers[] = {{0, "ADD ITEM"}, {1, "ITEM #263"}, {2, "ITEM #-398"}};
    for (const Hover& hover : hovers) {
        platform.open = true;
        platform.move(215 + 42 * hover.column, kStripY).wait(1);
        run();
        EXPECT_EQ(app.help.hovered, hover.name);
    }
}

TEST_F(BoardTest, EmptyStripSlotWithNothingInHandOpensThePickerUnsorted) {
    sav().backpackItems[sav().backpackFirst] = 0;
    // A non-default sort is set first, so finding None afterwards shows the click reset it.
    app.picker->sort = PickerSort::AttackUp;
    platform.click(215, kStripY);
    run();
    EXPECT_EQ(app.picker->sort, PickerSort::None);
}

} // namespace
} // namespace tevrin
