#pragma once
// Byte patterns written as text: upper-case hexadecimal pairs separated by
// single blanks ("00 00 00 00 80").

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tevrin {

// Removes every blank, then reads each pair of characters as one byte; an odd
// last character is ignored.
std::vector<std::uint8_t> hexToBytes(std::string_view text);

// Each byte as two upper-case hex digits, pairs separated by one blank.
std::string bytesToHex(std::span<const std::uint8_t> bytes);

} // namespace tevrin
