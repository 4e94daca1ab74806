#pragma once
// Fixed facts about the program itself. The version and the home page are the
// project's own (TEVRIN_VERSION, TEVRIN_HOMEPAGE from the build).

#include <string_view>

namespace tevrin {

inline constexpr std::string_view kProgramVersion = "v" TEVRIN_VERSION;
inline constexpr std::string_view kWindowCaption =
    "Tevrin - The Ultimate Lands Of Lore 1 Trainer (v" TEVRIN_VERSION ")";
inline constexpr std::string_view kAuthorWebPage = TEVRIN_HOMEPAGE;
inline constexpr std::string_view kAuthorEmail = "kestral@example.org";

} // namespace tevrin
