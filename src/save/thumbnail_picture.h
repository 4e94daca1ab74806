#pragma once
// A small picture of the game as a save file carries it, and its scaling by
// whole factors, which keeps its pixels crisp.

#include <cstdint>
#include <vector>

namespace tevrin {

// Pixels 0xRRGGBB, row by row.
struct ThumbnailPicture {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;

    friend bool operator==(const ThumbnailPicture&, const ThumbnailPicture&) = default;
};

// The picture at the largest size within width x height that a whole factor
// gives: a larger one shrunk by averaging each k x k square (a part square at
// the right or bottom edge is left out), a smaller one enlarged by repeating
// each pixel k x k times. An empty picture or box gives an empty picture.
ThumbnailPicture fitThumbnail(const ThumbnailPicture& picture, int width, int height);

} // namespace tevrin
