#include "screens/chooser_scroll.h"

#include <algorithm>

#include <gtest/gtest.h>

namespace tevrin {
namespace {

// Walks the chooser with a long run of arrow clicks and checks after every click that
// the arrows on screen (as built up from the steps) match what can still be scrolled.
TEST(ChooserScroll, ArrowsFollowWhatCanBeScrolled) {
    const char* clicks = "DDUDDDDUUUUUDDDDDDUDUDDDDDDDUUUUUUUUUU";
    for (int listSize = 0; listSize <= 9; ++listSize) {
        int offset = 0;
        bool upShown = false;
        bool downShown = downArrowAtEntry(listSize);
        for (const char* c = clicks; *c != '\0'; ++c) {
            const int before = offset;
            const ChooserStep step =
                *c == 'U' ? scrollChooserUp(offset, listSize) : scrollChooserDown(offset, listSize);
            if (step.drawUp) upShown = true;
            if (step.coverUp) upShown = false;
            if (step.drawDown) downShown = true;
            if (step.coverDown) downShown = false;
            SCOPED_TRACE(testing::Message() << "list " << listSize << " click " << (c - clicks) << *c);
            EXPECT_EQ(step.moved, offset != before);
            EXPECT_GE(offset, 0);
            EXPECT_LE(offset, std::max(0, listSize - kChooserRows));
            EXPECT_EQ(upShown, offset > 0);
            EXPECT_EQ(downShown, offset + kChooserRows < listSize);
        }
    }
}

TEST(ChooserScroll, SixEntriesScrollTwiceThenStop) {
    int offset = 0;
    EXPECT_TRUE(scrollChooserDown(offset, 6).drawUp);
    EXPECT_TRUE(scrollChooserDown(offset, 6).coverDown);
    EXPECT_FALSE(scrollChooserDown(offset, 6).moved);
    EXPECT_EQ(offset, 2);
}

} // namespace
} // namespace tevrin
