#pragma once
// File names in the program's own text, UTF-8, on every system.

#include <filesystem>
#include <string>
#include <string_view>

namespace tevrin {

// Paths from the program's UTF-8 text and back. Windows keeps paths in UTF-16,
// and std::filesystem's own conversions of std::string there do not read UTF-8.
std::filesystem::path pathFromUtf8(std::string_view text);
std::string utf8Of(const std::filesystem::path& path);

} // namespace tevrin
