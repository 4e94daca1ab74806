/*
 * Tests fitThumbnail, which scales a picture by a whole factor to fit a box. It shrinks by taking
 * the rounded mean of each k x k square, enlarges by repeating pixels, and drops columns and rows
 * past the last whole square. The squares picture is built so that only an exact, aligned square
 * mean gives squareColour back. A final test checks that buildSaveList attaches each ScummVM
 * save's picture, shrunk when larger than the listed size.
 */
#include "save/save_set.h"
#include "save/scummvm_folders.h"
#include "save/thumbnail_picture.h"
#include "scummvm_saves.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

using namespace tevrin;
using namespace fixture;

namespace {

std::uint32_t rgb(std::uint32_t r, std::uint32_t g, std::uint32_t b) {
    // Packs the channels as 0xRRGGBB, and callers keep each channel below 256 so none spills into
    // the next.
    return r << 16 | g << 8 | b;
}

// The colour of the k x k square (bx, by) of a picture made to be shrunk by k.
std::uint32_t squareColour(int bx, int by) {
    // Each channel is 20 plus something below 200. With the ±8 edges it stays within 12..227, so
    // adding or subtracting 0x080808 never carries or borrows between channels.
    return rgb(20 + static_cast<std::uint32_t>(bx * 3 % 200), 20 + static_cast<std::uint32_t>(by * 5 % 200),
               20 + static_cast<std::uint32_t>((bx + by) % 200));
}

// Each k x k square in its colour, the left column of each square 8 darker in
// every channel and the right column 8 lighter, so that only the whole
// square's mean gives the colour back; pixels past the last whole square white.
ThumbnailPicture squaresPicture(int width, int height, int k) {
    ThumbnailPicture picture{width, height, {}};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // width / k * k is where the last whole square ends: 161 / 3 * 3 = 159, so columns 159
            // and 160 are white and must not reach the result.
            if (x >= width / k * k || y >= height / k * k) {
                picture.pixels.push_back(0xFFFFFF);
                continue;
            }
            const int dx = x % k;
            const std::uint32_t base = squareColour(x / k, y / k);
            // The darker and lighter edges cancel in the mean. For k = 3 that is (b - 8 + b + b +
            // 8) / 3 = b, and for k = 2 the two edges alone average to b.
            picture.pixels.push_back(dx == 0 ? base - 0x080808 : dx == k - 1 ? base + 0x080808 : base);
        }
    }
    return picture;
}

TEST(ThumbnailPicture, ALargerPictureShrinksByAWholeFactorToTheMeanOfEachSquare) {
    struct Case {
        const char* what;
        int width, height, boxWidth, boxHeight;
        int k, fittedWidth, fittedHeight;
    };
    // k is the smallest whole factor bringing both sides into the box, and each fitted side is the
    // original divided by k, rounded down. 161 / 2 exceeds 80, so k = 3 gives 53 x 33. 120 / 50
    // needs 3, giving 13 x 40. 1024 / 160 = 6.4 needs 7, giving 146 x 91.
    const Case cases[] = {
        {"ScummVM's picture in the chooser's box", 160, 100, 80, 50, 2, 80, 50},
        {"one column too wide: a third", 161, 100, 80, 50, 3, 53, 33},
        {"too tall: the height decides", 40, 120, 80, 50, 3, 13, 40},
        {"a huge picture to the listed size", 1024, 640, 160, 100, 7, 146, 91},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ThumbnailPicture fitted = fitThumbnail(squaresPicture(c.width, c.height, c.k), c.boxWidth, c.boxHeight);
        ASSERT_EQ(fitted.width, c.fittedWidth);
        ASSERT_EQ(fitted.height, c.fittedHeight);
        ASSERT_EQ(fitted.pixels.size(), static_cast<std::size_t>(c.fittedWidth * c.fittedHeight));
        // Each fitted pixel must equal its square's colour exactly, so any white remainder pixel
        // or misaligned square would show up.
        for (int y = 0; y < fitted.height; ++y)
            for (int x = 0; x < fitted.width; ++x)
                ASSERT_EQ(fitted.pixels[static_cast<std::size_t>(y * fitted.width + x)], squareColour(x, y))
                    << "at " << x << "," << y;
    }
}

TEST(ThumbnailPicture, EachChannelsMeanIsRounded) {
    // Red 0,0,0,1 (0.25), green 0,1,1,1 (0.75), blue 0,0,1,1 (0.5), in a 2 x 2 picture.
    const ThumbnailPicture picture{2, 2, {rgb(0, 0, 0), rgb(0, 1, 0), rgb(0, 1, 1), rgb(1, 1, 1)}};
    // The means 0.25, 0.75 and 0.5 must round to 0, 1 and 1, so a half rounds up.
    EXPECT_EQ(fitThumbnail(picture, 1, 1), (ThumbnailPicture{1, 1, {rgb(0, 1, 1)}}));
}

// The 4 x 3 picture grows by the largest whole k for which 4k and 3k fit the box. An 80 x 50 box
// gives min(20, 16) = 16, 8 x 100 gives 2, and 7 x 5 gives 1. Pixel values 1 to 12 follow row * 4
// + column + 1, so each repeat can be traced back to its source pixel.
TEST(ThumbnailPicture, ASmallerPictureRepeatsEachPixel) {
    const ThumbnailPicture picture{4, 3, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}};
    struct Case {
        int boxWidth, boxHeight, k;
    };
    for (const Case& c : {Case{80, 50, 16}, Case{8, 100, 2}, Case{4, 3, 1}, Case{7, 5, 1}}) {
        const ThumbnailPicture fitted = fitThumbnail(picture, c.boxWidth, c.boxHeight);
        ASSERT_EQ(fitted.width, 4 * c.k);
        ASSERT_EQ(fitted.height, 3 * c.k);
        for (int y = 0; y < fitted.height; ++y)
            for (int x = 0; x < fitted.width; ++x)
                ASSERT_EQ(fitted.pixels[static_cast<std::size_t>(y * fitted.width + x)],
                          static_cast<std::uint32_t>(1 + y / c.k * 4 + x / c.k))
                    << "box " << c.boxWidth << "x" << c.boxHeight << " at " << x << "," << y;
    }
    // A zero-sized box, or an empty source picture, yields an empty picture.
    EXPECT_EQ(fitThumbnail(picture, 0, 50), ThumbnailPicture{}) << "no box, no picture";
    EXPECT_EQ(fitThumbnail(ThumbnailPicture{}, 80, 50), ThumbnailPicture{});
}

// Each listed ScummVM save carries its picture, shrunk to the listed size when larger.
TEST(ThumbnailPicture, TheListCarriesEachSavesPicture) {
    support::TempFolder folder;
    // Three saves: one with a 320 x 200 picture, one with no picture, and one with the default
    // picture stored with Packing::Raw.
    folder.write("lol-cd.001", makeScummvmSave({.thumbnailWidth = 320, .thumbnailHeight = 200}));
    folder.write("lol-cd.002", makeScummvmSave({.thumbnail = false}));
    folder.write("lol-cd.003", makeScummvmSave({.packing = Packing::Raw}));
    const SaveList list = buildSaveList(folder.path());
    ASSERT_EQ(list.size(), 3u);

    ASSERT_TRUE(list[0].thumbnail);
    const ThumbnailPicture& big = *list[0].thumbnail;
    ASSERT_EQ(big.width, kListedThumbnailWidth);
    ASSERT_EQ(big.height, kListedThumbnailHeight);
    // The checked points are the corners, the centre and one inner pixel. Each must be the mean of
    // its 2 x 2 source block, summed per channel by shifting 16, 8 and 0 and masking to 8 bits.
    for (const auto& [x, y] : {std::pair{0, 0}, std::pair{80, 50}, std::pair{159, 99}, std::pair{30, 70}}) {
        std::uint32_t sums[3] = {0, 0, 0};
        for (int dy = 0; dy < 2; ++dy)
            for (int dx = 0; dx < 2; ++dx)
                for (int c = 0; c < 3; ++c)
                    sums[c] += makerThumbnailRgb(2 * x + dx, 2 * y + dy, 320, 200) >> (16 - 8 * c) & 0xFF;
        // Adding 2 before dividing by 4 rounds to nearest with halves up, the same rounding
        // EachChannelsMeanIsRounded requires.
        EXPECT_EQ(big.pixels[static_cast<std::size_t>(y * big.width + x)],
                  rgb((sums[0] + 2) / 4, (sums[1] + 2) / 4, (sums[2] + 2) / 4))
            << "at " << x << "," << y;
    }

    EXPECT_FALSE(list[1].thumbnail) << "a save without a picture";

    // The default maker picture must come through unchanged, with no scaling applied.
    EXPECT_EQ(list[2].thumbnail, makerThumbnail()) << "a small picture is listed as it is";
}

} // namespace
