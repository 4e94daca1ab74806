#include "screens/front/chooser_scroll.h"

#include <algorithm>
#include <string_view>

#include <gtest/gtest.h>

namespace tevrin {
namespace {

// Walks the chooser with a long run of moves and checks after every move that
// the offset stays within the list and the arrows shown match what can still
// be scrolled.
TEST(ChooserScroll, ArrowsFollowWhatCanBeScrolled) {
    const char* moves = "DDUDDDDUUUUUDDDDDDUDUDDDDDDDUUUUUUUUUUwpWPfFWWWpppPPPwwwDfU";
    // The letters in the order of ChooserMove.
    constexpr std::string_view kLetters = "UDwWpPfF";
    auto moveOf = [&](char c) { return static_cast<ChooserMove>(kLetters.find(c)); };
    for (int listSize = 0; listSize <= 13; ++listSize) {
        int offset = 0;
        EXPECT_EQ(downArrowShown(offset, listSize), listSize > kChooserRows);
        for (const char* c = moves; *c != '\0'; ++c) {
            const int before = offset;
            const bool moved = scrollChooser(offset, listSize, moveOf(*c));
            SCOPED_TRACE(::testing::Message() << "list " << listSize << " move " << (c - moves) << *c);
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
    EXPECT_TRUE(scrollChooser(offset, 6, ChooserMove::RowDown));
    EXPECT_TRUE(upArrowShown(offset));
    EXPECT_TRUE(scrollChooser(offset, 6, ChooserMove::RowDown));
    EXPECT_FALSE(downArrowShown(offset, 6));
    EXPECT_FALSE(scrollChooser(offset, 6, ChooserMove::RowDown));
    EXPECT_EQ(offset, 2);
}

// Each move from a given offset in a list of 1000 saves (slots 000 to 999).
TEST(ChooserScroll, EachMoveGoesItsRowsAndStopsAtTheEnds) {
    struct Case {
        ChooserMove move;
        int from;
        int to;
    };
    const Case cases[] = {
        {ChooserMove::RowDown, 0, 1},       {ChooserMove::RowUp, 5, 4},       {ChooserMove::RowUp, 0, 0},
        {ChooserMove::WheelDown, 0, 3},     {ChooserMove::WheelUp, 10, 7},    {ChooserMove::WheelUp, 2, 0},
        {ChooserMove::WheelDown, 995, 996}, {ChooserMove::PageDown, 0, 4},    {ChooserMove::PageUp, 10, 6},
        {ChooserMove::PageDown, 994, 996},  {ChooserMove::Last, 0, 996},      {ChooserMove::First, 996, 0},
        {ChooserMove::Last, 996, 996},      {ChooserMove::RowDown, 996, 996},
    };
    for (const Case& c : cases) {
        int offset = c.from;
        SCOPED_TRACE(::testing::Message() << "move " << static_cast<int>(c.move) << " from " << c.from);
        EXPECT_EQ(scrollChooser(offset, 1000, c.move), c.to != c.from);
        EXPECT_EQ(offset, c.to);
    }
}

} // namespace
} // namespace tevrin
