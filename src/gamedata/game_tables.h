#pragma once
// Fixed facts of the game: spells, characters, item categories, maps.

#include <cstdint>
#include <string>
#include <string_view>

namespace tevrin {

// Code 96 and 9 give "*Guardian"; codes 0..8 their names; others "Unkn. spell " + code.
std::string spellName(int code);

struct Character {
    std::string_view name;
    std::uint8_t bodyType;
    std::uint8_t voice;
    int inventoryPicture; // INV1..INV6
};

// Id 1..9; any other id gives an entry with an empty name.
const Character& character(int id);

// Index 0..9; 9 is the empty name (all categories). Others give "".
std::string_view categoryName(int index);

// Map 1..29; others give "".
std::string_view mapName(int map);

inline constexpr int kMapCount = 29;
inline constexpr int kCategoryCount = 10;

} // namespace tevrin
