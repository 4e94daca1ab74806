#pragma once
// The resources carried inside the program: pictures, icons, the item
// catalogue, the About document, the new-game templates and the fonts.

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace tevrin {

// Looks a resource up by its upper-case name ("WELC", "ITEM042", "ITEMSDESC").
std::optional<std::span<const std::uint8_t>> findResource(std::string_view name);

// Every embedded name, in no particular order.
std::vector<std::string_view> resourceNames();

} // namespace tevrin
