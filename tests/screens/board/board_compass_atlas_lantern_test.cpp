/*
 * Tests the compass, atlas and lantern hotspots at the board's right edge, which set and clear
 * bits of specialItems. One parameterised test runs over the disk and CD templates, since the bit
 * an item uses depends on the edition (the compass is 32 on disk and 64 on CD).
 */
#include "board_fixture.h"
#include "ui/canvas.h"

namespace tevrin {
namespace {

// One item on one edition: the template to load, where to click, the bit expected and the picture
// that replaces the hotspot.
struct SpecialCase {
    const char* label;
    const char* resource;
    int x, y;         // inside the item's hotspot
    std::uint8_t bit; // what the click adds to specialItems
    const char* picture;
    int top, height; // where the picture is drawn (x 578, width 62)
};

class BoardSpecialItemsTest : public BoardTest, public ::testing::WithParamInterface<SpecialCase> {};

TEST_P(BoardSpecialItemsTest, ClickAddsThenRemovesTheEditionsBit) {
    const SpecialCase& c = GetParam();
    // The template is loaded before specialItems is cleared, so the cleared value is the one the
    // board is redrawn from.
    openTemplate(c.resource);
    sav().specialItems = 0;
    redrawBoard(app);
    platform.click(c.x, c.y);
    run();
    EXPECT_EQ(sav().specialItems, c.bit);

    // The picture now stands in its place: compare its centre with the picture drawn alone.
    Canvas alone(sharedImages(), sharedFonts());
    alone.drawImage(c.picture, 578, c.top, 62, c.height);
    // Column 609 is the centre of the 62-pixel picture drawn from x 578.
    EXPECT_EQ(platform.presentedPixel(609, c.top + c.height / 2), alone.pixel(609, c.top + c.height / 2));

    clickAt(c.x, c.y);
    EXPECT_EQ(sav().specialItems, 0);
}

INSTANTIATE_TEST_SUITE_P(Editions, BoardSpecialItemsTest,
                         ::testing::Values(SpecialCase{"DiskCompass", "NEWSAVDI", 600, 20, 32, "COMPASS", 0, 54},
                                           SpecialCase{"CdCompass", "NEWSAVCD", 600, 20, 64, "COMPASS", 0, 54},
                                           SpecialCase{"DiskAtlas", "NEWSAVDI", 600, 90, 16, "ATLAS", 62, 42},
                                           SpecialCase{"CdLantern", "NEWSAVCD", 600, 140, 8, "LANTERN", 110, 50}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(BoardTest, SpecialItemHoverNameFollowsTheBit) {
    // Only the atlas bit is set, so the compass hover offers to add and the atlas hover offers to
    // remove.
    sav().specialItems = app.edit.session.masks.atlas;
    platform.move(600, 90).move(600, 20).wait(1);
    run();
    EXPECT_EQ(app.help.hovered, "ADD COMPASS");
    // The window closes after each script, so it is reopened for the second hover.
    platform.open = true;
    platform.move(600, 90).wait(1);
    run();
    EXPECT_EQ(app.help.hovered, "REMOVE ATLAS");
}

} // namespace
} // namespace tevrin
