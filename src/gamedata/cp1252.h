#pragma once
// Text from the game's files is Windows code page 1252; the fonts want UTF-8.

#include <string>
#include <string_view>

namespace tevrin {

// What stands for a character code page 1252 lacks (Ω, Я) or for bytes that
// are no UTF-8, so that a name is never shown with letters silently missing.
inline constexpr char kMissingMark = '?';

std::string cp1252ToUtf8(std::string_view text);
// Each character outside code page 1252 becomes kMissingMark.
std::string utf8ToCp1252(std::string_view text);
// Whether every character of the UTF-8 text has a place in code page 1252.
bool fitsCp1252(std::string_view utf8);

std::string lowerCp1252(std::string_view text);
std::string upperCp1252(std::string_view text);

} // namespace tevrin
