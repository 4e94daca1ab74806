/*
 * Converts text between Windows code page 1252 bytes and UTF-8, and changes letter case within
 * that code page. Decoding maps each byte to a code point, using kHighControls for 0x80..0x9F and
 * the byte's own value otherwise, then writes it as UTF-8. Encoding reads each UTF-8 sequence back
 * to a code point and finds its byte through byteOf, putting kMissingMark in place of anything cut
 * short, over-long or absent from the code page. fitsCp1252 rests on that round trip, and case
 * mapping works byte by byte, so a text's length never changes.
 */
#include "gamedata/cp1252.h"

#include <array>
#include <cstdint>

namespace tevrin {
namespace {

// Code points of bytes 0x80..0x9F. The five bytes that code page 1252 leaves
// undefined map to the C1 control of the same value, as Windows does.
constexpr std::array<char32_t, 32> kHighControls = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                                    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                                    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                                    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

char32_t codePointOf(std::uint8_t byte) {
    // Only this range differs from Latin-1; every other byte is its own code point.
    if (byte >= 0x80 && byte <= 0x9F) return kHighControls[byte - 0x80];
    return byte;
}

// -1 when the character has no place in code page 1252.
int byteOf(char32_t codePoint) {
    // ASCII and 0xA0..0xFF map to themselves; anything else must be found by searching the table,
    // so 0x80..0x9F code points not in it give -1.
    if (codePoint < 0x80 || (codePoint >= 0xA0 && codePoint <= 0xFF)) return static_cast<int>(codePoint);
    for (std::size_t i = 0; i < kHighControls.size(); ++i)
        if (kHighControls[i] == codePoint) return static_cast<int>(0x80 + i);
    return -1;
}

void appendUtf8(std::string& out, char32_t c) {
    auto put = [&](unsigned value) { out.push_back(static_cast<char>(value)); };
    // Three bytes at most suffice here, since every code point codePointOf yields, table entries
    // included, is below 0x10000.
    if (c < 0x80) {
        put(c);
    } else if (c < 0x800) {
        put(0xC0 | (c >> 6));
        put(0x80 | (c & 0x3F));
    } else {
        put(0xE0 | (c >> 12));
        put(0x80 | ((c >> 6) & 0x3F));
        put(0x80 | (c & 0x3F));
    }
}

// Pairs of (upper, lower) beyond ASCII and the Latin-1 letter block.
constexpr std::array<std::array<std::uint8_t, 2>, 4> kCasePairs = {{
    {0x8A, 0x9A}, // S caron
    {0x8C, 0x9C}, // ligature OE
    {0x8E, 0x9E}, // Z caron
    {0x9F, 0xFF}, // Y diaeresis
}};

bool isLatinUpper(std::uint8_t b) {
    // 0xD7 and 0xF7 sit 0x20 apart like the letters around them but are skipped, so they never
    // change; toLower(0xC9) gives 0xE9.
    return (b >= 'A' && b <= 'Z') || (b >= 0xC0 && b <= 0xDE && b != 0xD7);
}
bool isLatinLower(std::uint8_t b) {
    return (b >= 'a' && b <= 'z') || (b >= 0xE0 && b <= 0xFE && b != 0xF7);
}

std::uint8_t toLower(std::uint8_t b) {
    if (isLatinUpper(b)) return static_cast<std::uint8_t>(b + 0x20);
    for (const auto& pair : kCasePairs)
        if (pair[0] == b) return pair[1];
    return b;
}

std::uint8_t toUpper(std::uint8_t b) {
    if (isLatinLower(b)) return static_cast<std::uint8_t>(b - 0x20);
    for (const auto& pair : kCasePairs)
        if (pair[1] == b) return pair[0];
    return b;
}

template <typename Convert>
std::string mapBytes(std::string_view text, Convert convert) {
    // The copy keeps the input's length; each byte is replaced in place.
    std::string out(text);
    for (char& c : out) c = static_cast<char>(convert(static_cast<std::uint8_t>(c)));
    return out;
}

} // namespace

std::string cp1252ToUtf8(std::string_view text) {
    std::string out;
    // A lower bound: ASCII bytes take one UTF-8 byte, the rest two or three.
    out.reserve(text.size());
    for (char c : text) appendUtf8(out, codePointOf(static_cast<std::uint8_t>(c)));
    return out;
}

std::string utf8ToCp1252(std::string_view text) {
    std::string out;
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<std::uint8_t>(text[i]);
        const std::size_t length = lead < 0x80         ? 1
                                   : (lead >> 5) == 6  ? 2
                                   : (lead >> 4) == 14 ? 3
                                   : (lead >> 3) == 30 ? 4
                                                       : 0;
        if (length == 0) { // a stray continuation byte or an invalid lead
            out.push_back(kMissingMark);
            ++i;
            continue;
        }
        // The lead's payload bits: for length 2, 0x7F >> 2 = 0x1F; for "é" (C3 A9), C3 & 0x1F = 3,
        // then 3 << 6 | 0x29 = 0xE9, which byteOf returns as is.
        char32_t codePoint = length == 1 ? lead : lead & (0x7F >> length);
        std::size_t taken = 1;
        while (taken < length && i + taken < text.size() &&
               (static_cast<std::uint8_t>(text[i + taken]) & 0xC0) == 0x80) {
            codePoint = codePoint << 6 | (static_cast<std::uint8_t>(text[i + taken]) & 0x3F);
            ++taken;
        }
        // Only the bytes actually taken are consumed, so a lead followed by a non-continuation
        // byte gives one kMissingMark and the next byte is read afresh.
        i += taken;
        constexpr std::array<char32_t, 5> kShortest = {0, 0, 0x80, 0x800, 0x10000};
        // Cut short, an over-long form, or a character the code page lacks.
        const int byte = taken < length || codePoint < kShortest[length] ? -1 : byteOf(codePoint);
        out.push_back(byte >= 0 ? static_cast<char>(byte) : kMissingMark);
    }
    return out;
}

bool fitsCp1252(std::string_view utf8) {
    // A literal kMissingMark in the input survives the round trip, so it still counts as fitting;
    // invalid UTF-8 does not.
    return cp1252ToUtf8(utf8ToCp1252(utf8)) == utf8;
}

std::string lowerCp1252(std::string_view text) {
    return mapBytes(text, toLower);
}
std::string upperCp1252(std::string_view text) {
    return mapBytes(text, toUpper);
}

} // namespace tevrin
