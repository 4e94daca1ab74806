/*
 * Turns byte patterns into hex text and back; bytesToHex's output reads back through hexToBytes to
 * the same bytes.
 */
#include "save/hex_text.h"

namespace tevrin {
namespace {

// Any character that is not a hex digit counts as 0, so "G1" reads as the byte 0x01.
int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return 0;
}

} // namespace

std::vector<std::uint8_t> hexToBytes(std::string_view text) {
    std::string digits;
    for (char c : text)
        if (c != ' ') digits.push_back(c);
    std::vector<std::uint8_t> bytes;
    // "7F 8" leaves the digits "7F8" and gives the one byte 0x7F.
    for (std::size_t i = 0; i + 1 < digits.size(); i += 2)
        bytes.push_back(static_cast<std::uint8_t>(hexDigit(digits[i]) * 16 + hexDigit(digits[i + 1])));
    return bytes;
}

std::string bytesToHex(std::span<const std::uint8_t> bytes) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string text;
    for (std::uint8_t b : bytes) {
        if (!text.empty()) text.push_back(' ');
        // The high four bits come first, so 0x8A is written as "8A".
        text.push_back(kDigits[b >> 4]);
        text.push_back(kDigits[b & 15]);
    }
    return text;
}

} // namespace tevrin
