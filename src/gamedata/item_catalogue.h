#pragma once
// The catalogue of every kind of item, read from the ITEMSDESC resource.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace tevrin {

struct CatalogueRecord {
    std::uint16_t icon = 0; // ITEM000..ITEM151
    std::string category;   // at most 19 characters
    std::string name;       // at most 49 characters, code page 1252
    std::uint16_t attack = 0;
    std::uint16_t defence = 0;
};

inline constexpr int kCatalogueSize = 283; // codes 0..282
using ItemCatalogue = std::array<CatalogueRecord, kCatalogueSize>;

ItemCatalogue parseCatalogue(std::string_view text);

// The catalogue carried in the program.
ItemCatalogue loadCatalogue();

} // namespace tevrin
