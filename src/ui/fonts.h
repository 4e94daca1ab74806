#pragma once
// The faces of the program, loaded from the embedded DejaVu fonts. DejaVu Sans
// stands in for the 14- and 11-point proportional faces, DejaVu Sans Mono for
// the 10-point (normal, bold, underlined) and 12-point monospaced faces.

#include "ui/colour.h"
#include "ui/image.h"

#include <memory>
#include <string_view>

namespace tevrin {

enum class Font { Normal, Small, Mono, MonoBold, MonoUnderline, MonoLarge };
inline constexpr int kFontCount = 6;

struct TextSize {
    int width = 0;
    int height = 0;
};

class Fonts {
public:
    Fonts(); // aborts with a message when the embedded faces cannot be opened
    ~Fonts();
    Fonts(const Fonts&) = delete;
    Fonts& operator=(const Fonts&) = delete;

    // Text is UTF-8 here; the canvas converts from code page 1252.
    TextSize measure(Font font, std::string_view utf8) const;
    // Anti-aliased glyphs in the colour on a transparent picture.
    Image render(Font font, std::string_view utf8, Rgb colour) const;
    int lineHeight(Font font) const;

private:
    struct Faces;
    std::unique_ptr<Faces> faces_;
};

} // namespace tevrin
