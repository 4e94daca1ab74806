#include "ui/video_driver.h"

#include <gtest/gtest.h>

using namespace tevrin;

namespace {

// Without a display SDL falls back on a driver that shows nothing: refused
// unless that driver was asked for by name.
TEST(VideoDriver, AnInvisibleDriverIsUsedOnlyWhenAskedFor) {
    struct Case {
        const char* chosen;
        const char* asked;
        bool refused;
    };
    for (const Case c : {Case{"offscreen", "", true}, Case{"dummy", "", true}, Case{"offscreen", "x11", true},
                         Case{"dummy", "x11,wayland", true}, Case{"offscreen", "offscreen", false},
                         Case{"dummy", "x11,dummy", false}, Case{"dummy", "dummyx", true}, Case{"x11", "", false},
                         Case{"wayland", "offscreen", false}, Case{"windows", "", false}}) {
        SCOPED_TRACE(std::string(c.chosen) + " / " + c.asked);
        const std::string refusal = invisibleDriverRefusal(c.chosen, c.asked);
        EXPECT_EQ(!refusal.empty(), c.refused);
        EXPECT_EQ(refusal.find(std::string("SDL_VIDEODRIVER=") + c.chosen) != std::string::npos, c.refused);
    }
}

} // namespace
