/*
 * Tests the save chooser's preview on the front screen. Resting the pointer on a row draws that
 * save's picture in a framed box, with its slot and file name beneath. A small picture is scaled
 * up 16 times; a 160 x 100 picture is halved by averaging each 2 x 2 square. A DOS save, a save
 * without a picture, or the pointer moved off the rows draws no picture. The fixture writes one
 * DOS save and three ScummVM saves, pointAt opens the chooser through the menu, and the helpers
 * compare presented pixels.
 */
#include "front_fixture.h"
#include "screens/front/chooser_preview.h"
#include "support/scummvm_saves.h"
#include "text_shown.h"

#include <string>

namespace tevrin::front_test {
namespace {

// The frame is dark on its left and top edges and light on its right and bottom, as expectFrame
// checks.
constexpr Rgb kFrameDark{121, 52, 48};
constexpr Rgb kFrameLight{207, 125, 101};

// Unpacks a 0xRRGGBB value; 0xF80000 gives {248, 0, 0}.
Rgb rgbOf(std::uint32_t pixel) {
    return {static_cast<std::uint8_t>(pixel >> 16), static_cast<std::uint8_t>(pixel >> 8 & 0xFF),
            static_cast<std::uint8_t>(pixel & 0xFF)};
}

// The loops include x2 and y2, so the whole inclusive rectangle must be panel face for this to be
// true.
bool allFace(const ScriptedPlatform& platform, const Rect& area) {
    for (int y = area.y1; y <= area.y2; ++y)
        for (int x = area.x1; x <= area.x2; ++x)
            if (platform.presentedPixel(x, y) != kPanelFace) return false;
    return true;
}

// The folder: a DOS save, then ScummVM's slot 1 with a 4 x 3 picture, slot 2
// without one and slot 3 with ScummVM's 160 x 100 picture, in rows 1 to 4.
class ChooserPreview : public FrontTest {
protected:
    void SetUp() override {
        addSave(0, "A DOS save");
        writeFile(folder / "lol-cd.001", fixture::makeScummvmSave({}));
        writeFile(folder / "lol-cd.002", fixture::makeScummvmSave({.thumbnail = false}));
        writeFile(folder / "lol-cd.003",
                  fixture::makeScummvmSave({.thumbnailWidth = 160, .thumbnailHeight = 100, .packing = Packing::Raw}));
    }
    // The chooser with the pointer resting on a row (1..4), or moved off the rows after it.
    void pointAt(int row, bool thenAway = false) {
        // Waits, clicks the menu's Load entry, then rests on the row long enough for the preview
        // to be drawn.
        platform.wait(1000).click(kMenuX, kMenuLoadY).wait(500).move(kRowX, kRowY[row - 1]).wait(200);
        if (thenAway) platform.move(200, 380).wait(200);
        run();
        ASSERT_EQ(app->screen, Screen::Chooser);
    }
    // Both lines are gold and centred on the preview text area, the slot number above the file
    // name.
    bool showsSlotAndName(int slot, const std::string& name) const {
        const int cx = kPreviewTextArea.centreX();
        return frameShowsCentred(platform, kPanelFace, Font::Normal, "Slot " + std::to_string(slot), cx, kPreviewSlotY,
                                 TextColour::Gold) &&
               frameShowsCentred(platform, kPanelFace, Font::Normal, name, cx, kPreviewNameY, TextColour::Gold);
    }
    void expectFrame() const {
        EXPECT_EQ(pixel(kPreviewFrame.x1 + 1, kPreviewFrame.centreY()), kFrameDark) << "left edge";
        EXPECT_EQ(pixel(kPreviewFrame.centreX(), kPreviewFrame.y1 + 1), kFrameDark) << "top edge";
        EXPECT_EQ(pixel(kPreviewFrame.x2 - 1, kPreviewFrame.centreY()), kFrameLight) << "right edge";
        EXPECT_EQ(pixel(kPreviewFrame.centreX(), kPreviewFrame.y2 - 1), kFrameLight) << "bottom edge";
    }
};

// A small picture is drawn 16 times larger, each of its pixels a 16 x 16
// square, centred in the frame on black.
TEST_F(ChooserPreview, ASmallPictureShowsEachPixelAsASquare) {
    pointAt(2);
    expectFrame();
    // A 4 x 3 picture at 16 times is 64 x 48, so in the 80 x 50 box it starts 8 pixels in and 1
    // pixel down.
    const int left = kPreviewPicture.x1 + (80 - 64) / 2, top = kPreviewPicture.y1 + (50 - 48) / 2;
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 4; ++x) {
            const Rgb expected = rgbOf(fixture::makerThumbnailRgb(x, y, 4, 3));
            // Checks two corners, the middle and the lower-left of each 16 x 16 square.
            for (const auto& [dx, dy] : {std::pair{0, 0}, std::pair{15, 0}, std::pair{8, 8}, std::pair{0, 15}})
                EXPECT_EQ(pixel(left + 16 * x + dx, top + 16 * y + dy), expected) << "pixel " << x << "," << y;
        }
    }
    EXPECT_EQ(pixel(left, top), (Rgb{248, 0, 0})) << "the file's first pixel, pure red";
    // The box's first column is left of the 64-pixel-wide picture, so it shows the black
    // background.
    EXPECT_EQ(pixel(kPreviewPicture.x1, kPreviewPicture.centreY()), kBlack) << "left of the picture";
    EXPECT_TRUE(showsSlotAndName(1, "lol-cd.001"));
}

// ScummVM's 160 x 100 picture fills the 80 x 50 box, each pixel the mean of a 2 x 2 square.
TEST_F(ChooserPreview, ScummvmsPictureShowsAtHalfSize) {
    pointAt(4);
    expectFrame();
    for (int y = 0; y < 50; ++y) {
        for (int x = 0; x < 80; ++x) {
            // Sums each channel over the 2 x 2 source square; c = 0 shifts by 16 for red, then 8
            // for green and 0 for blue.
            unsigned sums[3] = {0, 0, 0};
            for (int d = 0; d < 4; ++d)
                for (int c = 0; c < 3; ++c)
                    sums[c] +=
                        fixture::makerThumbnailRgb(2 * x + d % 2, 2 * y + d / 2, 160, 100) >> (16 - 8 * c) & 0xFF;
            // Adding 2 before dividing by 4 rounds to the nearest value; sums of 1, 2, 2 and 2
            // make 7, and (7 + 2) / 4 = 2.
            const Rgb expected{static_cast<std::uint8_t>((sums[0] + 2) / 4),
                               static_cast<std::uint8_t>((sums[1] + 2) / 4),
                               static_cast<std::uint8_t>((sums[2] + 2) / 4)};
            // ASSERT stops at the first wrong pixel rather than reporting all 4000.
            ASSERT_EQ(pixel(kPreviewPicture.x1 + x, kPreviewPicture.y1 + y), expected) << "at " << x << "," << y;
        }
    }
    EXPECT_TRUE(showsSlotAndName(3, "lol-cd.003"));
}

TEST_F(ChooserPreview, NoPictureWhereThereIsNone) {
    struct Case {
        const char* what;
        int row;
        bool thenAway;
        int slot; // the slot shown, 0 for none
    };
    const Case cases[] = {
        {"a ScummVM save without a picture", 3, false, 2},
        {"a DOS save", 1, false, 0},
        {"the pointer moved off the rows", 2, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh platform for each case, so the input and frames of earlier cases do not carry
        // over.
        platform = ScriptedPlatform{};
        pointAt(c.row, c.thenAway);
        EXPECT_TRUE(allFace(platform, kPreviewFrame)) << "neither frame nor picture";
        // With a slot, its text still shows without a frame; with none, the whole preview area is
        // bare face.
        if (c.slot != 0)
            EXPECT_TRUE(showsSlotAndName(c.slot, "lol-cd.00" + std::to_string(c.slot)));
        else
            EXPECT_TRUE(allFace(platform, kPreviewArea));
    }
}

} // namespace
} // namespace tevrin::front_test
