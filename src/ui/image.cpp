/*
 * Scales pictures by bilinear filtering done in premultiplied alpha. taps precomputes, for each
 * target column and row, the two source indices and the weight of the second. scaleBilinear blends
 * the four neighbours of each target pixel channel by channel, and toPixel turns the blend back
 * into straight-alpha 0xAARRGGBB. Premultiplying first keeps the colour of transparent pixels out
 * of the blend.
 */
#include "ui/image.h"

#include <algorithm>
#include <cmath>

namespace tevrin {

namespace {

struct Premultiplied {
    float a, r, g, b;
};

// Colour channels are scaled by alpha in 0..1 and stay in 0..255 units.
Premultiplied premultiply(std::uint32_t p) {
    const float a = static_cast<float>(p >> 24) / 255.0f;
    return {a, static_cast<float>((p >> 16) & 0xFF) * a, static_cast<float>((p >> 8) & 0xFF) * a,
            static_cast<float>(p & 0xFF) * a};
}

std::uint32_t toPixel(const Premultiplied& c) {
    // A fully transparent result has no colour to recover and is stored as 0.
    if (c.a <= 0.0f) return 0;
    // Dividing by alpha undoes the premultiplication; rounding and clamping keep each channel
    // within 0..255.
    auto channel = [&](float v) { return static_cast<std::uint32_t>(std::clamp(std::lround(v / c.a), 0L, 255L)); };
    const auto alpha = static_cast<std::uint32_t>(std::clamp(std::lround(c.a * 255.0f), 0L, 255L));
    return alpha << 24 | channel(c.r) << 16 | channel(c.g) << 8 | channel(c.b);
}

// Source coordinate and weight for each target column or row, pixel centres aligned.
struct Tap {
    int i0, i1;
    float w1;
};

// Target t maps to source (t + 0.5) * ratio - 0.5. Example: source 4, target 2, ratio 2: t 0 gives
// s 0.5 (i0 0, i1 1, w1 0.5) and t 1 gives s 2.5 (i0 2, i1 3, w1 0.5). Clamping to 0..size-1 and
// holding i1 to the last index keep edge taps inside the source.
std::vector<Tap> taps(int sourceSize, int targetSize) {
    std::vector<Tap> result(static_cast<std::size_t>(targetSize));
    const float ratio = static_cast<float>(sourceSize) / static_cast<float>(targetSize);
    for (int t = 0; t < targetSize; ++t) {
        const float s =
            std::clamp((static_cast<float>(t) + 0.5f) * ratio - 0.5f, 0.0f, static_cast<float>(sourceSize - 1));
        const int i0 = static_cast<int>(s);
        result[static_cast<std::size_t>(t)] = {i0, std::min(i0 + 1, sourceSize - 1), s - static_cast<float>(i0)};
    }
    return result;
}

} // namespace

Image scaleBilinear(const Image& source, int width, int height) {
    // Negative sizes give an empty target; an empty source gives a transparent target of the asked
    // size, and equal sizes return the source as it is.
    Image target{std::max(width, 0), std::max(height, 0), {}};
    target.pixels.resize(static_cast<std::size_t>(target.width) * target.height);
    if (source.width <= 0 || source.height <= 0 || target.pixels.empty()) return target;
    if (source.width == width && source.height == height) return source;

    const auto xs = taps(source.width, width);
    const auto ys = taps(source.height, height);
    for (int y = 0; y < height; ++y) {
        const Tap& ty = ys[static_cast<std::size_t>(y)];
        for (int x = 0; x < width; ++x) {
            const Tap& tx = xs[static_cast<std::size_t>(x)];
            const Premultiplied p00 = premultiply(source.at(tx.i0, ty.i0));
            const Premultiplied p10 = premultiply(source.at(tx.i1, ty.i0));
            const Premultiplied p01 = premultiply(source.at(tx.i0, ty.i1));
            const Premultiplied p11 = premultiply(source.at(tx.i1, ty.i1));
            // A pointer to member lets one blend serve all four channels: along x in the top and
            // bottom rows first, then between them along y.
            auto mix = [&](float Premultiplied::*m) {
                const float top = p00.*m + (p10.*m - p00.*m) * tx.w1;
                const float bottom = p01.*m + (p11.*m - p01.*m) * tx.w1;
                return top + (bottom - top) * ty.w1;
            };
            target.pixels[static_cast<std::size_t>(y) * width + x] = toPixel(
                {mix(&Premultiplied::a), mix(&Premultiplied::r), mix(&Premultiplied::g), mix(&Premultiplied::b)});
        }
    }
    return target;
}

} // namespace tevrin
