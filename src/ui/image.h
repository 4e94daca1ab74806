#pragma once
// A decoded picture in plain memory: 32-bit pixels 0xAARRGGBB, straight alpha,
// rows top to bottom without padding.

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace tevrin {

struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;

    std::uint32_t at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

// Stretches the picture to exactly width x height with bilinear filtering
// (alpha weighted, so transparent neighbours do not darken the edges).
Image scaleBilinear(const Image& source, int width, int height);

// Decodes PNG, JPEG or GIF from memory; the format is told by the bytes.
std::optional<Image> decodeImage(std::span<const std::uint8_t> bytes);

} // namespace tevrin
