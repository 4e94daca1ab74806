/*
 * Colours are three 8-bit channels, black by default; the canvas packs them into 0x00RRGGBB
 * pixels, and rgbOfPixel takes back bits 16..23, 8..15 and 0..7, dropping any top byte.
 */
#pragma once
// Colours as the screens name them: 24-bit RGB triplets.

#include <cstdint>

namespace tevrin {

struct Rgb {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    // Two colours are equal only when r, g and b all match.
    friend constexpr bool operator==(Rgb, Rgb) = default;
};

// A 0x00RRGGBB pixel as its colour.
constexpr Rgb rgbOfPixel(std::uint32_t pixel) {
    return {static_cast<std::uint8_t>(pixel >> 16), static_cast<std::uint8_t>(pixel >> 8),
            static_cast<std::uint8_t>(pixel)};
}

inline constexpr Rgb kBlack{0, 0, 0};
inline constexpr Rgb kWhite{255, 255, 255};
inline constexpr Rgb kPanelBackground{65, 44, 36};
inline constexpr Rgb kAccentRed{223, 48, 44};
inline constexpr Rgb kSelectionFrame{105, 105, 134};
inline constexpr Rgb kShadow{121, 52, 48};
inline constexpr Rgb kGold{247, 207, 121};
inline constexpr Rgb kMenuNormal{223, 166, 97};
inline constexpr Rgb kMenuHighlight{81, 199, 255};
inline constexpr Rgb kEditionGrey{109, 109, 109};

} // namespace tevrin
