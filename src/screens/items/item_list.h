#pragma once
// The item picker's list: which catalogue codes a tab, a name filter and a
// sort order offer, in display order, and how far the grid can page.

#include "gamedata/item_catalogue.h"
#include "save/save_record.h"
#include "screens/common/picker_state.h"
#include "ui/app.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace tevrin {

inline constexpr int kAllCategories = 9;
inline constexpr int kPickerColumns = 8;
inline constexpr int kPickerRows = 4;

// Codes 1..282 with a name, whose category contains the tab's name
// (case-sensitive) and whose name contains the filter (any letter case).
std::vector<ItemCode> matchingItemCodes(const ItemCatalogue& catalogue, int category, std::string_view filter);

// Sorts in place by the picker's exchange sort: equal keys are never swapped,
// which decides where items with equal keys end up.
void sortItemCodes(const ItemCatalogue& catalogue, PickerSort sort, std::vector<ItemCode>& codes);

// Index of the last entry, kEmptyList for an empty list.
std::uint16_t listLastOf(const std::vector<ItemCode>& codes);

// The largest first index reachable by paging; 0 when everything fits.
int maxFirstOf(std::uint16_t listLast);

} // namespace tevrin
