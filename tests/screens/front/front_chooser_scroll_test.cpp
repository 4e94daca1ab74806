#include "screens/front/chooser_scroll.h"

#include <algorithm>

#include <gtest/gtest.h>

namespace tevrin {
namespace {

// Walks the chooser with a long run of arrow clicks and checks after every click that
// the arrows shown match what can still be scrolled.
TEST(ChooserScroll, ArrowsFollowWhatCanBeScrolled) {
    const char* clicks = "DDUDDDDUUUUUDDDDDDUDUDDDDDDDUUUUUUUUUU";
    for (int listSize = 0; listSize <= 9; ++listSize) {
        int offset = 0;
        EXPECT_EQ(downArrowShown(offset, listSize), listSize > kChooserRows);
        for (const char* c = clicks; *c != '\0'; ++c) {
            const int before = offset;
            const bool moved = *c == 'U' ? scrollChooserUp(offset, listSize) : scrollChooserDown(offset, listSize);
            SCOPED_TRACE(::testing::Message() << "list " << listSize << " click " << (c - clicks) << *c);
            EXPECT_EQ(moved, offset != before);
            EXPECT_GE(offset, 0);
            EXPECT_LE(offset, std::max(0, listSize - kChooserRows));
            EXPECT_EQ(upArrowShown(offset), offset > 0);
            EXPECT_EQ(downArrowShown(offset, listSize), offset + kChooserRows < listSize);
        }
    }
}

TEST(ChooserScroll, SixEntriesScrollTwiceThenStop) {
    int offset = 0;
    EXPECT_TRUE(scrollChooserDown(offset, 6));
    EXPECT_TRUE(upArrowShown(offset));
    EXPECT_TRUE(scrollChooserDown(offset, 6));
    EXPECT_FALSE(downArrowShown(offset, 6));
    EXPECT_FALSE(scrollChooserDown(offset, 6));
    EXPECT_EQ(offset, 2);
}

} // namespace
} // namespace tevrin
