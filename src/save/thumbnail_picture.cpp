/*
 * Scales a save's thumbnail by a whole factor so it fits a box. fitThumbnail shrinks a picture
 * that overflows by averaging squares through squareMean, or enlarges one that fits by repeating
 * pixels.
 */
#include "save/thumbnail_picture.h"

#include <algorithm>
#include <cstddef>

namespace tevrin {
namespace {

// Row-major index; with x 0 and y equal to the height it gives the pixel count.
std::size_t indexOf(int x, int y, int width) {
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x);
}

// The rounded mean of each channel over the k x k square whose top-left pixel is (x, y).
std::uint32_t squareMean(const ThumbnailPicture& picture, int x, int y, int k) {
    std::uint32_t sums[3] = {0, 0, 0};
    for (int dy = 0; dy < k; ++dy) {
        for (int dx = 0; dx < k; ++dx) {
            const std::uint32_t pixel = picture.pixels[indexOf(x + dx, y + dy, picture.width)];
            // Channel 0 is red in bits 16 to 23, channel 1 green, channel 2 blue.
            for (int c = 0; c < 3; ++c) sums[c] += pixel >> (16 - 8 * c) & 0xFF;
        }
    }
    const auto count = static_cast<std::uint32_t>(k * k);
    std::uint32_t mean = 0;
    // Adding half the count rounds to nearest: a sum of 5 over 4 pixels gives (5 + 2) / 4 = 1.
    for (int c = 0; c < 3; ++c) mean |= (sums[c] + count / 2) / count << (16 - 8 * c);
    return mean;
}

} // namespace

ThumbnailPicture fitThumbnail(const ThumbnailPicture& picture, int width, int height) {
    if (picture.width < 1 || picture.height < 1 || width < 1 || height < 1) return {};
    if (picture.width > width || picture.height > height) {
        // The ceiling of each side's ratio: 320x200 into 100x100 gives max(4, 2) = 4, so a 80x50
        // result.
        const int k = std::max((picture.width + width - 1) / width, (picture.height + height - 1) / height);
        ThumbnailPicture shrunk{std::max(picture.width / k, 1), std::max(picture.height / k, 1), {}};
        shrunk.pixels.resize(indexOf(0, shrunk.height, shrunk.width));
        for (int y = 0; y < shrunk.height; ++y)
            for (int x = 0; x < shrunk.width; ++x)
                shrunk.pixels[indexOf(x, y, shrunk.width)] =
                    squareMean(picture, x * k, y * k, std::min({k, picture.width, picture.height}));
        return shrunk;
    }
    // The picture fits here, so k is at least 1: 80x50 into 200x200 gives min(2, 4) = 2.
    const int k = std::min(width / picture.width, height / picture.height);
    ThumbnailPicture enlarged{picture.width * k, picture.height * k, {}};
    enlarged.pixels.resize(indexOf(0, enlarged.height, enlarged.width));
    for (int y = 0; y < enlarged.height; ++y)
        for (int x = 0; x < enlarged.width; ++x)
            enlarged.pixels[indexOf(x, y, enlarged.width)] = picture.pixels[indexOf(x / k, y / k, picture.width)];
    return enlarged;
}

} // namespace tevrin
