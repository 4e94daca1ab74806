#include "gamedata/cp1252.h"
#include "screens/common/picker_state.h"
#include "screens/items/item_list.h"

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace tevrin {
namespace {

const ItemCatalogue& shipped() {
    static const ItemCatalogue catalogue = loadCatalogue();
    return catalogue;
}

std::vector<ItemCode> pickerList(int category, std::string_view filter, PickerSort sort) {
    std::vector<ItemCode> codes = matchingItemCodes(shipped(), category, filter);
    sortItemCodes(shipped(), sort, codes);
    return codes;
}

TEST(ItemsList, TabAllOffersEveryNamedCodeInOrder) {
    const std::vector<ItemCode> codes = pickerList(kAllCategories, "", PickerSort::None);
    std::vector<ItemCode> expected;
    for (int code = 1; code <= 282; ++code) {
        if (code != 6 && code != 15 && code != 265) expected.push_back(static_cast<ItemCode>(code));
    }
    EXPECT_EQ(codes, expected);
    EXPECT_EQ(listLastOf(codes), 278);
    EXPECT_EQ(maxFirstOf(listLastOf(codes)), 256);
}

TEST(ItemsList, TabHealOffersItsSevenCodes) {
    const std::vector<ItemCode> codes = pickerList(5, "", PickerSort::None);
    EXPECT_EQ(codes, (std::vector<ItemCode>{216, 217, 218, 225, 228, 246, 262}));
    EXPECT_EQ(maxFirstOf(listLastOf(codes)), 0);
}

TEST(ItemsList, FilterIgnoresLetterCase) {
    const std::vector<ItemCode> lower = pickerList(kAllCategories, "sword", PickerSort::None);
    EXPECT_EQ(pickerList(kAllCategories, "SWORD", PickerSort::None), lower);
    EXPECT_EQ(pickerList(kAllCategories, "sWoRd", PickerSort::None), lower);
    EXPECT_EQ(lower.size(), 14u); // Great Sword 70..74 and Long Sword 81..89
    for (ItemCode code : lower) EXPECT_NE(lowerCp1252(shipped()[code].name).find("sword"), std::string::npos);
    EXPECT_NE(std::find(lower.begin(), lower.end(), 82), lower.end()) << "Long Sword \"Entropy\"";
    EXPECT_NE(std::find(lower.begin(), lower.end(), 72), lower.end()) << "Eagle Great Sword";
    EXPECT_TRUE(pickerList(5, "sword", PickerSort::None).empty()) << "tab and filter both apply";
}

TEST(ItemsList, AToZPutsParenthesisedNamesFirst) {
    const std::vector<ItemCode> codes = pickerList(kAllCategories, "", PickerSort::NameUp);
    ASSERT_EQ(codes.size(), 279u);
    // 13 "(unused) ..." rows and "(crash) Vortex scroll"; "(crash" sorts before "(unused".
    EXPECT_EQ(codes[0], 239);
    for (int i = 0; i < 14; ++i) EXPECT_EQ(shipped()[codes[i]].name[0], '(') << i;
    EXPECT_NE(shipped()[codes[14]].name[0], '(');
    const std::vector<ItemCode> down = pickerList(kAllCategories, "", PickerSort::NameDown);
    EXPECT_EQ(down.back(), 239);
}

TEST(ItemsList, MaxFirstIsTheLastPageStart) {
    struct Case {
        std::uint16_t listLast;
        int maxFirst;
    };
    const Case cases[] = {
        {kEmptyList, 0}, // empty list: nothing to page
        {0, 0},          // one item
        {24, 0},         // 25 items fit the four rows
        {25, 8},         // 26 items: one step shows rows 1 to 4
        {31, 8},         // 32 items still one step
        {32, 8},         // 33 items: the last one is in row 4 after one step
        {33, 16},        // 34 items: rounded up from the last index
        {100, 80},       // last page 80..100, last row empty
        {278, 256},      // tab All
    };
    for (const Case& c : cases) EXPECT_EQ(maxFirstOf(c.listLast), c.maxFirst) << "listLast " << c.listLast;
}

// A hand-made catalogue: only the attack values matter.
ItemCatalogue withAttacks(std::initializer_list<std::uint16_t> attacks) {
    ItemCatalogue catalogue{};
    ItemCode code = 1;
    for (std::uint16_t attack : attacks) {
        catalogue[code] = {1, "Melee", "Item " + std::to_string(code), attack, 0};
        ++code;
    }
    return catalogue;
}

TEST(ItemsList, ExchangeSortDecidesTheOrderOfEqualKeys) {
    struct Case {
        std::initializer_list<std::uint16_t> attacks; // of codes 1, 2, 3, ...
        PickerSort sort;
        std::vector<ItemCode> expected;
    };
    const Case cases[] = {
        {{1, 1, 2}, PickerSort::AttackUp, {1, 2, 3}},         // equal keys already in place stay
        {{2, 2, 1}, PickerSort::AttackUp, {3, 2, 1}},         // 3 swaps with 1: equal 1 and 2 end reversed
        {{1, 1, 2}, PickerSort::AttackDown, {3, 2, 1}},       // same effect downwards
        {{5, 5, 5, 5}, PickerSort::AttackDown, {1, 2, 3, 4}}, // all equal: never swapped
        {{3, 1, 2, 1}, PickerSort::AttackUp, {2, 4, 3, 1}},   // worked by hand through the two loops
    };
    for (const Case& c : cases) {
        const ItemCatalogue catalogue = withAttacks(c.attacks);
        std::vector<ItemCode> codes = matchingItemCodes(catalogue, kAllCategories, "");
        sortItemCodes(catalogue, c.sort, codes);
        EXPECT_EQ(codes, c.expected);
    }
}

} // namespace
} // namespace tevrin
