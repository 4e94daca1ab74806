/*
 * Draws into a 640 x 400 buffer of packed 0x00RRGGBB pixels and clips every write to it.
 * Rectangles, outlines and lines all go through fillRect, while pictures, icons and text all go
 * through blend, which reads the top byte of each source pixel as alpha. Text is rendered by the
 * fonts and cached by font, colour and text, and stretched pictures are cached by source address
 * and size. Each cache is emptied whole when it reaches kCacheLimit entries, so a reference it
 * returns holds only until the next call that adds to that cache.
 */
#include "ui/canvas.h"

#include "gamedata/cp1252.h"

#include <algorithm>
#include <cstdlib>

namespace tevrin {

namespace {

// Red goes to bits 16..23, green to 8..15 and blue to 0..7, with the top byte zero: {255, 128, 0}
// becomes 0xFF8000.
constexpr std::uint32_t packed(Rgb c) {
    return std::uint32_t{c.r} << 16 | std::uint32_t{c.g} << 8 | c.b;
}

// Rendered texts and scaled pictures are kept until this many, then dropped.
constexpr std::size_t kCacheLimit = 2048;

} // namespace

Canvas::Canvas(const ImageStore& images, const Fonts& fonts)
    : images_(images), fonts_(fonts), pixels_(static_cast<std::size_t>(kWidth) * kHeight, 0) {}

void Canvas::clear(Rgb colour) {
    std::fill(pixels_.begin(), pixels_.end(), packed(colour));
}

// Corners may come in either order. After clamping, a rectangle wholly off the canvas ends with
// left > right or top > bottom, and nothing is written.
void Canvas::fillRect(int x1, int y1, int x2, int y2, Rgb colour) {
    const int left = std::max(std::min(x1, x2), 0);
    const int right = std::min(std::max(x1, x2), kWidth - 1);
    const int top = std::max(std::min(y1, y2), 0);
    const int bottom = std::min(std::max(y1, y2), kHeight - 1);
    const std::uint32_t value = packed(colour);
    for (int y = top; y <= bottom; ++y)
        for (int x = left; x <= right; ++x) pixels_[static_cast<std::size_t>(y) * kWidth + x] = value;
}

// Each side is a 2-pixel band laid inside the corners, drawn by one fillRect each.
void Canvas::drawRectOutline(int x1, int y1, int x2, int y2, Rgb colour) {
    const int left = std::min(x1, x2), right = std::max(x1, x2);
    const int top = std::min(y1, y2), bottom = std::max(y1, y2);
    fillRect(left, top, right, top + 1, colour);
    fillRect(left, bottom - 1, right, bottom, colour);
    fillRect(left, top, left + 1, bottom, colour);
    fillRect(right - 1, top, right, bottom, colour);
}

void Canvas::drawLine(int x1, int y1, int x2, int y2, Rgb colour) {
    // Bresenham, each point stamped with the 2 x 2 pen.
    const int dx = std::abs(x2 - x1), sx = x1 < x2 ? 1 : -1;
    // dy is kept negative so that one error term serves every direction. As a worked case, (0,0)
    // to (2,1) starts with error 1 and stamps (0,0), (1,1), (2,1).
    const int dy = -std::abs(y2 - y1), sy = y1 < y2 ? 1 : -1;
    int error = dx + dy;
    for (;;) {
        fillRect(x1, y1, x1 + 1, y1 + 1, colour);
        if (x1 == x2 && y1 == y2) break;
        const int e2 = 2 * error;
        if (e2 >= dy) {
            error += dy;
            x1 += sx;
        }
        if (e2 <= dx) {
            error += dx;
            y1 += sy;
        }
    }
}

// Only the part of the image over the canvas is visited. Alpha 0 keeps the canvas pixel, and alpha
// 255 copies the colour without mixing.
void Canvas::blend(const Image& image, int left, int top) {
    const int x0 = std::max(left, 0), x1 = std::min(left + image.width, kWidth);
    const int y0 = std::max(top, 0), y1 = std::min(top + image.height, kHeight);
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            const std::uint32_t src = image.at(x - left, y - top);
            const std::uint32_t alpha = src >> 24;
            if (alpha == 0) continue;
            std::uint32_t& dst = pixels_[static_cast<std::size_t>(y) * kWidth + x];
            if (alpha == 255) {
                dst = src & 0xFFFFFF;
                continue;
            }
            auto mix = [&](int shift) {
                const std::uint32_t s = (src >> shift) & 0xFF, d = (dst >> shift) & 0xFF;
                // Adding 127 before dividing rounds to nearest: white over black at alpha 128
                // gives (255*128 + 127) / 255 = 128.
                return ((s * alpha + d * (255 - alpha) + 127) / 255) << shift;
            };
            dst = mix(16) | mix(8) | mix(0);
        }
    }
}

// Because the key holds the source's address, an entry matches only while that Image stays at the
// same place.
const Image& Canvas::scaled(const Image& source, int width, int height) {
    const auto key = std::make_tuple(&source, width, height);
    if (auto it = scaledCache_.find(key); it != scaledCache_.end()) return it->second;
    if (scaledCache_.size() >= kCacheLimit) scaledCache_.clear();
    return scaledCache_.emplace(key, scaleBilinear(source, width, height)).first->second;
}

void Canvas::drawImage(std::string_view name, int x, int y, int width, int height) {
    if (const Image* image = images_.find(name)) drawImage(*image, x, y, width, height);
}

void Canvas::drawImage(std::string_view name, const Rect& place) {
    drawImage(name, place.x1, place.y1, place.width(), place.height());
}

void Canvas::drawImage(const Image& image, int x, int y, int width, int height) {
    if (width <= 0 || height <= 0) return;
    // A picture drawn at its own size skips the scaled cache.
    if (image.width == width && image.height == height)
        blend(image, x, y);
    else
        blend(scaled(image, width, height), x, y);
}

void Canvas::drawIcon(int icon, int x, int y) {
    if (const Image* image = images_.icon(icon)) blend(*image, x, y);
}

// The key is one char of font, three of colour, then the text, so the same words in another colour
// or font get their own entry.
const Image& Canvas::renderedText(Font font, std::string_view utf8, Rgb colour) {
    std::string key;
    key.reserve(utf8.size() + 4);
    key += static_cast<char>(font);
    key += static_cast<char>(colour.r);
    key += static_cast<char>(colour.g);
    key += static_cast<char>(colour.b);
    key += utf8;
    if (auto it = textCache_.find(key); it != textCache_.end()) return it->second;
    if (textCache_.size() >= kCacheLimit) textCache_.clear();
    return textCache_.emplace(std::move(key), fonts_.render(font, utf8, colour)).first->second;
}

void Canvas::drawText(Font font, std::string_view text, int x, int y, Rgb colour) {
    if (text.empty()) return;
    blend(renderedText(font, cp1252ToUtf8(text), colour), x, y);
}

void Canvas::drawTextOpaque(Font font, std::string_view text, int x, int y, Rgb colour, Rgb background) {
    const TextSize size = measure(font, text);
    // The box is measured from the same text, so it matches what drawText draws; a width of 0
    // fills nothing.
    if (size.width > 0) fillRect(x, y, x + size.width - 1, y + size.height - 1, background);
    drawText(font, text, x, y, colour);
}

TextSize Canvas::measure(Font font, std::string_view text) const {
    return fonts_.measure(font, cp1252ToUtf8(text));
}

void Canvas::drawUtf8Text(Font font, std::string_view utf8, int x, int y, Rgb colour) {
    if (utf8.empty()) return;
    blend(renderedText(font, utf8, colour), x, y);
}

TextSize Canvas::measureUtf8(Font font, std::string_view utf8) const {
    return fonts_.measure(font, utf8);
}

int Canvas::textWidth(Font font, std::string_view text) const {
    return measure(font, text).width;
}

int Canvas::textHeight(Font font, std::string_view text) const {
    return measure(font, text).height;
}

Rgb Canvas::pixel(int x, int y) const {
    // A point outside the canvas reads as black.
    if (x < 0 || y < 0 || x >= kWidth || y >= kHeight) return kBlack;
    return rgbOfPixel(pixels_[static_cast<std::size_t>(y) * kWidth + x]);
}

bool Canvas::savePng(const std::filesystem::path& path) const {
    return writePng(path, pixels_, kWidth, kHeight);
}

} // namespace tevrin
