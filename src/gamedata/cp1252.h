#pragma once
// Text from the game's files is Windows code page 1252; the fonts want UTF-8.

#include <string>
#include <string_view>

namespace tevrin {

std::string cp1252ToUtf8(std::string_view text);
// Characters outside code page 1252 are dropped.
std::string utf8ToCp1252(std::string_view text);

std::string lowerCp1252(std::string_view text);
std::string upperCp1252(std::string_view text);

} // namespace tevrin
