#include "ui/window_scale.h"

#include <array>

#include <gtest/gtest.h>

namespace tevrin {
namespace {

TEST(WindowScale, LargestWholeScaleThatFitsTheUsableAreaWithItsFrame) {
    struct Case {
        int requested;
        DisplayArea usable;
        int expected;
    };
    constexpr std::array<Case, 12> kCases{{
        {0, {1920, 1040}, 2},  // a full-HD screen less its taskbar
        {0, {3840, 2120}, 5},  // 4K: 2000 + 80 rows fit, 6 x 640 columns do not
        {0, {1024, 728}, 1},   // too small for two
        {0, {1312, 880}, 2},   // exactly two pictures and the frame
        {0, {1311, 880}, 1},   // one column short
        {0, {1312, 879}, 1},   // one row short
        {0, {800, 300}, 1},    // smaller than one picture: still one
        {0, {7680, 4320}, 10}, // no upper limit of its own
        {2, {1024, 728}, 1},   // asked for more than fits: lowered
        {3, {3840, 2120}, 3},  // asked for less than fits: as asked
        {4, {3840, 2120}, 4},
        {1, {3840, 2120}, 1},
    }};
    for (const Case& c : kCases)
        EXPECT_EQ(windowScale(c.requested, c.usable), c.expected)
            << "asked " << c.requested << " on " << c.usable.width << " x " << c.usable.height;
}

} // namespace
} // namespace tevrin
