/*
 * Checks the pure arithmetic that maps pointer positions to bar values and back, and that pages
 * the backpack and its strip, with one table of cases that each print their description on
 * failure. The purse bar runs from x 223 (0) to 571 (32767), so each pixel is worth about 94. A
 * full purse's bar ends at 576, and 65535 runs 348 pixels further. Backpack paging wraps over 48
 * entries: 44 + 9 = 53 wraps to 5.
 */
#include "screens/board/board_values.h"

#include <gtest/gtest.h>

namespace tevrin {
namespace {

// Holds the value the function returned next to the one expected, so the whole table is checked by
// one loop.
struct BarCase {
    const char* what;
    int got;
    int want;
};

TEST(BoardValues, BarAndPagingArithmetic) {
    const BarCase cases[] = {
        {"purse bar left end", purseValueAt(223), 0},
        {"purse bar right end", purseValueAt(571), 32767},
        {"purse bar one step in", purseValueAt(224), 94},
        {"purse bar of a full purse reaches 576", purseBarRight(32767), 576},
        {"purse bar of more than the bar holds runs past it", purseBarRight(65535), 576 + 348},
        {"health top of the bar", pointsValueAt(38, 127), 127},
        {"health bottom of the bar", pointsValueAt(244, 127), 0},
        {"magic top of the bar", pointsValueAt(38, 255), 255},
        {"magic one step below the top", pointsValueAt(40, 255), 252},
        {"health 127 fills the frame", pointsBarSteps(127, 127), 103},
        {"health 126 is one step short", pointsBarSteps(126, 127), 102},
        {"skill top of the bar", skillValueAt(75), 10},
        {"skill bottom of the bar", skillValueAt(191), 0},
        {"skill 10 bar top", skillBarTop(10), 68},
        {"skill 5 bar top", skillBarTop(5), 126},
        {"previous from 0 wraps to 47", pageBackpack(0, 47), 47},
        {"nine back from 3 wraps", pageBackpack(3, 39), 42},
        {"nine on from 44 wraps to 5", pageBackpack(44, 9), 5},
        {"next from 47 wraps to 0", pageBackpack(47, 1), 0},
        {"strip first column", stripColumnAt(210), 0},
        {"strip last column", stripColumnAt(587), 8},
        {"strip index wraps", stripIndex(47, 1), 0},
    };
    for (const auto& c : cases) EXPECT_EQ(c.got, c.want) << c.what;
}

} // namespace
} // namespace tevrin
