/*
 * Builds the item picker's list. matchingItemCodes scans the catalogue in code order from 1 and
 * keeps codes whose category holds the tab's name and whose name holds the filter, ignoring case.
 * sortItemCodes then reorders that vector by the chosen key. listLastOf and maxFirstOf turn its
 * size into the last index and the farthest scroll position. Names are compared as upper-cased
 * code page 1252 bytes.
 */
#include "screens/items/item_list.h"

#include "gamedata/cp1252.h"
#include "gamedata/game_tables.h"
#include "screens/common/picker_state.h"

#include <algorithm>
#include <string>
#include <utility>

namespace tevrin {

namespace {

// Byte by byte as unsigned code page 1252 bytes; a prefix is less.
bool nameLess(const std::string& a, const std::string& b) {
    // Casting to unsigned char puts bytes from 128 up after the ASCII letters, even where plain
    // char is signed.
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return static_cast<unsigned char>(x) < static_cast<unsigned char>(y);
    });
}

// True when the item at b must come before the item at a. upperNames holds the
// upper-case name of every code being sorted.
bool precedes(const ItemCatalogue& catalogue, const std::vector<std::string>& upperNames, PickerSort sort, ItemCode b,
              ItemCode a) {
    const CatalogueRecord& rb = catalogue[b];
    const CatalogueRecord& ra = catalogue[a];
    switch (sort) {
    case PickerSort::NameUp:
        // NameDown swaps the arguments, so equal names precede each other in neither order.
        return nameLess(upperNames[b], upperNames[a]);
    case PickerSort::NameDown:
        return nameLess(upperNames[a], upperNames[b]);
    case PickerSort::AttackUp:
        return rb.attack < ra.attack;
    case PickerSort::AttackDown:
        return rb.attack > ra.attack;
    case PickerSort::DefenceUp:
        return rb.defence < ra.defence;
    case PickerSort::DefenceDown:
        return rb.defence > ra.defence;
    case PickerSort::None:
        break;
    }
    // None never reorders; sortItemCodes also returns before reaching here.
    return false;
}

} // namespace

std::vector<ItemCode> matchingItemCodes(const ItemCatalogue& catalogue, int category, std::string_view filter) {
    const std::string_view tab = categoryName(category);
    // The filter is lowered once. An empty filter is found at position 0 of every name, so it
    // keeps all named codes.
    const std::string lowFilter = lowerCp1252(filter);
    std::vector<ItemCode> codes;
    for (int code = 1; code < kCatalogueSize; ++code) {
        const CatalogueRecord& record = catalogue[code];
        // An empty category matches no tab, not even All.
        if (record.name.empty() || record.category.empty()) continue;
        // This is a substring match, so a category text naming several tabs puts the item under
        // each of them.
        if (record.category.find(tab) == std::string::npos) continue;
        if (lowerCp1252(record.name).find(lowFilter) == std::string::npos) continue;
        codes.push_back(static_cast<ItemCode>(code));
    }
    return codes;
}

void sortItemCodes(const ItemCatalogue& catalogue, PickerSort sort, std::vector<ItemCode>& codes) {
    if (sort == PickerSort::None) return;
    // The vector is indexed by code, so it spans the whole catalogue; it is filled only for the
    // name sorts.
    std::vector<std::string> upperNames(kCatalogueSize);
    if (sort == PickerSort::NameUp || sort == PickerSort::NameDown) {
        for (ItemCode code : codes) upperNames[code] = upperCp1252(catalogue[code].name);
    }
    // For each position a, every later b that must come first is swapped in. Example, AttackUp on
    // attacks [5,3,3]: a=0 swaps with b=1 to give [3,5,3], b=2 does not swap since 3<3 is false,
    // then a=1 swaps with b=2 to give [3,3,5].
    for (std::size_t a = 0; a < codes.size(); ++a) {
        for (std::size_t b = a + 1; b < codes.size(); ++b) {
            if (precedes(catalogue, upperNames, sort, codes[b], codes[a])) std::swap(codes[a], codes[b]);
        }
    }
}

std::uint16_t listLastOf(const std::vector<ItemCode>& codes) {
    // An empty list maps to kEmptyList, so it stays distinct from a one-item list, whose last
    // index is 0.
    return codes.empty() ? kEmptyList : static_cast<std::uint16_t>(codes.size() - 1);
}

int maxFirstOf(std::uint16_t listLast) {
    // An empty list has nothing to page through.
    if (listLast == kEmptyList) return 0;
    // Rounds listLast up to a whole row, then steps back three rows. Example: listLast 40 gives
    // 40-24=16, and first 16 shows 16..47.
    const int roundedUp = (listLast + kPickerColumns - 1) / kPickerColumns * kPickerColumns;
    return std::max(0, roundedUp - kPickerColumns * (kPickerRows - 1));
}

} // namespace tevrin
