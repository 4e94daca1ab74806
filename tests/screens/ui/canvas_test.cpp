// Drawing on the off-screen canvas: rectangles, stretched pictures, text, bevels.
#include "test_app.h"
#include "ui/prompts.h"

#include <fstream>
#include <iterator>

#include <gtest/gtest.h>

namespace tevrin {
namespace {

using testing::TempFolder;
using testing::TestApp;

bool anyPixel(const Canvas& canvas, int x1, int y1, int x2, int y2, Rgb colour) {
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x)
            if (canvas.pixel(x, y) == colour) return true;
    return false;
}

TEST(Canvas, FilledRectangleIncludesBothCornersAndNothingBeyond) {
    TestApp t;
    Canvas& canvas = t.app.canvas;
    canvas.fillRect(30, 20, 10, 5, kAccentRed); // corners given in either order
    struct Case {
        int x, y;
        Rgb expected;
    };
    const Case cases[] = {
        {10, 5, kAccentRed}, {30, 20, kAccentRed}, // both corners inside
        {9, 5, kBlack},      {31, 20, kBlack},     // one pixel left and right
        {10, 4, kBlack},     {30, 21, kBlack},     // one pixel above and below
    };
    for (const Case& c : cases) EXPECT_EQ(canvas.pixel(c.x, c.y), c.expected) << c.x << "," << c.y;
}

TEST(Canvas, OutlineIsTwoPixelsWideAndHollow) {
    TestApp t;
    Canvas& canvas = t.app.canvas;
    canvas.drawRectOutline(100, 100, 140, 130, kSelectionFrame);
    EXPECT_EQ(canvas.pixel(100, 115), kSelectionFrame);
    EXPECT_EQ(canvas.pixel(101, 115), kSelectionFrame);
    EXPECT_EQ(canvas.pixel(102, 115), kBlack);
    EXPECT_EQ(canvas.pixel(120, 129), kSelectionFrame);
    EXPECT_EQ(canvas.pixel(120, 115), kBlack);
}

TEST(Canvas, PictureIsStretchedBilinearlyAndBlendedByAlpha) {
    TestApp t;
    Canvas& canvas = t.app.canvas;
    // Red and blue side by side, stretched to 8 x 1: the middle columns mix both.
    const Image pair{2, 1, {0xFFFF0000, 0xFF0000FF}};
    canvas.drawImage(pair, 0, 0, 8, 1);
    EXPECT_EQ(canvas.pixel(0, 0), (Rgb{255, 0, 0}));
    EXPECT_EQ(canvas.pixel(7, 0), (Rgb{0, 0, 255}));
    const Rgb middle = canvas.pixel(4, 0);
    EXPECT_GT(middle.r, 60);
    EXPECT_GT(middle.b, 60);

    // Half-transparent white over black gives grey.
    const Image veil{1, 1, {0x80FFFFFF}};
    canvas.drawImage(veil, 20, 20, 1, 1);
    EXPECT_NEAR(canvas.pixel(20, 20).g, 128, 2);
}

TEST(Canvas, StorePictureFillsItsRectangleAndAnUnknownNameDrawsNothing) {
    TestApp t;
    Canvas& canvas = t.app.canvas;
    canvas.clear(kAccentRed);
    const std::vector<std::uint32_t> before = canvas.pixels();
    canvas.drawImage("NO SUCH PICTURE", 0, 0, 640, 400);
    EXPECT_EQ(canvas.pixels(), before);

    canvas.drawImage("welc", 100, 100, 64, 40); // names are looked up case-insensitively
    EXPECT_NE(canvas.pixel(132, 120), kAccentRed);
    EXPECT_EQ(canvas.pixel(99, 120), kAccentRed);
    EXPECT_EQ(canvas.pixel(164, 120), kAccentRed);
}

TEST(Canvas, TextStaysInsideItsMeasuredBoxAndOpaqueTextFillsIt) {
    TestApp t;
    Canvas& canvas = t.app.canvas;
    const TextSize size = canvas.measure(Font::Normal, "Lands of Lore");
    ASSERT_GT(size.width, 0);
    canvas.drawText(Font::Normal, "Lands of Lore", 50, 60, kWhite);
    EXPECT_TRUE(anyPixel(canvas, 50, 60, 50 + size.width - 1, 60 + size.height - 1, kWhite));
    EXPECT_FALSE(anyPixel(canvas, 50 + size.width, 40, 200, 100, kWhite));

    canvas.drawTextOpaque(Font::Normal, "Ab", 300, 300, kWhite, kPanelBackground);
    EXPECT_TRUE(anyPixel(canvas, 300, 300, 300 + canvas.textWidth(Font::Normal, "Ab") - 1,
                         300 + canvas.textHeight(Font::Normal, "Ab") - 1, kPanelBackground));
}

TEST(Canvas, TextInCodePage1252ReachesTheFont) {
    TestApp t;
    // "é" is one byte in the save's code page; as UTF-8 bytes it would be two glyphs wide.
    EXPECT_EQ(t.app.canvas.textWidth(Font::Normal, "\xE9"), t.app.canvas.textWidth(Font::Normal, "e"));
}

TEST(Canvas, FixedLayoutsFitTheChosenFaces) {
    TestApp t;
    Canvas& canvas = t.app.canvas;
    EXPECT_LE(canvas.textHeight(Font::Normal, "Ag"), 16);               // help line rows 16 px apart, menu rows 18
    EXPECT_LE(canvas.textHeight(Font::Mono, "Ag"), 18);                 // About rows 18 px apart
    EXPECT_LE(canvas.textWidth(Font::Mono, std::string(88, 'M')), 620); // 88 characters across
    EXPECT_GT(canvas.textWidth(Font::MonoLarge, "DUMP"), t.app.fonts.measure(Font::Mono, "DUMP").width);
}

TEST(Canvas, BevelPanelOverTheWholeWindow) {
    TestApp t;
    Canvas& canvas = t.app.canvas;
    drawBevelPanel(canvas, 0, 0, 640, 400, PanelPalette::Red);
    const Rgb light{207, 125, 101}, dark{121, 52, 48}, face{166, 89, 77};
    struct Case {
        int x, y;
        Rgb expected;
    };
    const Case cases[] = {
        {3, 200, light},  {200, 3, light},  // 4-pixel light edge at left and top
        {4, 200, face},   {320, 200, face}, // the face inside
        {636, 200, face}, {637, 200, dark}, // the right edge is dark from x 637
        {200, 397, dark}, {639, 399, dark}, // and the bottom from y 397
    };
    for (const Case& c : cases) EXPECT_EQ(canvas.pixel(c.x, c.y), c.expected) << c.x << "," << c.y;
}

TEST(Canvas, CentredCaptionIsWhiteOnlyForTheKnownCode) {
    for (const TextColour colour : {TextColour::White, TextColour::Thistle}) {
        TestApp t;
        Canvas& canvas = t.app.canvas;
        drawCentredShadowText(canvas, Font::Normal, "Repair", 320, 100, colour);
        const int half = canvas.textWidth(Font::Normal, "Repair") / 2;
        const bool white = anyPixel(canvas, 300 - half, 90, 340 + half, 130, kWhite);
        EXPECT_EQ(white, colour == TextColour::White) << static_cast<int>(colour);
        EXPECT_TRUE(anyPixel(canvas, 300 - half, 90, 340 + half, 130, kShadow)) << static_cast<int>(colour);
        // Centred: nothing drawn beyond the half-width on either side (shadow is 2 px left).
        EXPECT_FALSE(anyPixel(canvas, 0, 90, 320 - half - 4, 130, kShadow));
        EXPECT_FALSE(anyPixel(canvas, 320 + half + 2, 90, 639, 130, kShadow));
    }
}

TEST(Canvas, SavedPngReadsBackPixelForPixel) {
    TestApp t;
    TempFolder folder;
    Canvas& canvas = t.app.canvas;
    canvas.drawImage("BOARD", 0, 0, 640, 400);
    canvas.drawText(Font::Normal, "Tevrin", 10, 10, kGold);
    const auto file = folder.path() / "frame.png";
    ASSERT_TRUE(canvas.savePng(file));
    std::ifstream in(file, std::ios::binary);
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const auto decoded = decodeImage(bytes);
    ASSERT_TRUE(decoded);
    ASSERT_EQ(decoded->width, 640);
    ASSERT_EQ(decoded->height, 400);
    for (std::size_t i = 0; i < decoded->pixels.size(); ++i)
        ASSERT_EQ(decoded->pixels[i] & 0xFFFFFF, canvas.pixels()[i]) << i;
}

} // namespace
} // namespace tevrin
