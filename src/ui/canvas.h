#pragma once
// The 640 x 400 off-screen surface every screen draws on. Nothing is visible
// until the platform presents it. Text arrives in code page 1252.

#include "ui/colour.h"
#include "ui/fonts.h"
#include "ui/image.h"
#include "ui/image_store.h"
#include "ui/rect.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <vector>

namespace tevrin {

class Canvas {
public:
    static constexpr int kWidth = 640;
    static constexpr int kHeight = 400;

    Canvas(const ImageStore& images, const Fonts& fonts);

    void clear(Rgb colour = kBlack);
    // Outline and fill in one colour; both corners are inside.
    void fillRect(int x1, int y1, int x2, int y2, Rgb colour);
    // A hollow rectangle drawn with the 2-pixel pen inside the corners.
    void drawRectOutline(int x1, int y1, int x2, int y2, Rgb colour);
    // A line drawn with the 2-pixel pen.
    void drawLine(int x1, int y1, int x2, int y2, Rgb colour);

    // The store's picture stretched to the rectangle; an unknown name draws nothing.
    void drawImage(std::string_view name, int x, int y, int width, int height);
    void drawImage(const Image& image, int x, int y, int width, int height);
    // The same over a rectangle (inclusive).
    void drawImage(std::string_view name, const Rect& place);
    // Item icon 0..151 at 40 x 40; an unknown number draws nothing.
    void drawIcon(int icon, int x, int y);

    // Text in the font, top-left corner at (x, y), transparent background.
    void drawText(Font font, std::string_view text, int x, int y, Rgb colour);
    // The same on a filled box of the text's size in `background`.
    void drawTextOpaque(Font font, std::string_view text, int x, int y, Rgb colour, Rgb background);
    int textWidth(Font font, std::string_view text) const;
    int textHeight(Font font, std::string_view text) const;
    TextSize measure(Font font, std::string_view text) const;
    // The same for UTF-8 text (the program's own messages, "Conrad: health 34 → 120").
    void drawUtf8Text(Font font, std::string_view utf8, int x, int y, Rgb colour);
    TextSize measureUtf8(Font font, std::string_view utf8) const;

    Rgb pixel(int x, int y) const;
    // Pixels 0x00RRGGBB, row after row.
    const std::vector<std::uint32_t>& pixels() const { return pixels_; }
    bool savePng(const std::filesystem::path& path) const;

    const ImageStore& images() const { return images_; }

private:
    void blend(const Image& image, int x, int y);
    const Image& scaled(const Image& source, int width, int height);
    const Image& renderedText(Font font, std::string_view utf8, Rgb colour);

    const ImageStore& images_;
    const Fonts& fonts_;
    std::vector<std::uint32_t> pixels_;
    // Pictures kept at the sizes they were last drawn at, and rendered texts.
    std::map<std::tuple<const Image*, int, int>, Image> scaledCache_;
    std::unordered_map<std::string, Image> textCache_; // font, colour and text
};

// Writes 32-bit pixels 0x00RRGGBB as a PNG file.
bool writePng(const std::filesystem::path& path, const std::vector<std::uint32_t>& pixels, int width, int height);

} // namespace tevrin
