#pragma once
// Fixed facts about the program itself.

#include <string_view>

namespace tevrin {

inline constexpr std::string_view kProgramVersion = "v0.5";
inline constexpr std::string_view kWindowCaption = "Tevrin - The Ultimate Lands Of Lore 1 Trainer (v0.5)";
inline constexpr std::string_view kAuthorWebPage = "https://tevrin.example.org/";
inline constexpr std::string_view kAuthorEmail = "kestral@example.org";

} // namespace tevrin
