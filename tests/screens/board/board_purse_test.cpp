#include "board_fixture.h"
#include "screens/common/board_state.h"

namespace tevrin {
namespace {

constexpr int kMoneyX = 600, kMoneyY = 220; // the "MONEY" hotspot
constexpr int kBarY = 226;

TEST_F(BoardTest, PurseBarDragSetsTheMoneyFromTheBarsEnds) {
    struct Drag {
        int x;
        std::uint16_t money;
    };
    const Drag drags[] = {{571, 32767}, {223, 0}, {397, 16383}};
    platform.click(kMoneyX, kMoneyY);
    run();
    ASSERT_EQ(app.board->panel, PanelState::Purse);
    for (const Drag& drag : drags) {
        platform.open = true;
        platform.move(400, kBarY).press().move(drag.x, kBarY).wait(1).release();
        run();
        EXPECT_EQ(sav().money, drag.money) << "x = " << drag.x;
    }
    // The bar ends at the pointer: red just left of x + 4, panel colour after it.
    EXPECT_EQ(platform.presentedPixel(398, 220), kAccentRed);
    EXPECT_EQ(platform.presentedPixel(410, 220), kPanelBackground);
}

TEST_F(BoardTest, PurseOpensWithItsBarAndClosesOnASecondClick) {
    sav().money = 40000; // more than the bar holds: the opening bar runs past the panel
    platform.click(kMoneyX, kMoneyY);
    run();
    EXPECT_EQ(app.board->panel, PanelState::Purse);
    EXPECT_EQ(platform.presentedPixel(600, 220), kAccentRed);
    EXPECT_EQ(sav().money, 40000);
    clickAt(kMoneyX, kMoneyY);
    EXPECT_EQ(app.board->panel, PanelState::None);
}

TEST_F(BoardTest, PurseBarIsDeadWhileThePurseIsClosed) {
    sav().money = 123;
    platform.move(400, kBarY).press().move(571, kBarY).wait(1).release();
    run();
    EXPECT_EQ(sav().money, 123);
}

} // namespace
} // namespace tevrin
