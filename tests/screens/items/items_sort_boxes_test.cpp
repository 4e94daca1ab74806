/*
 * Steps the sort boxes through one run of clicks, checking the name each box shows for the current
 * sort and the sort a click yields. A box's own sort cycles up, down, then none; a click on a
 * different box starts that box's cycle at its up order.
 */
#include "screens/common/picker_state.h"
#include "screens/items/picker_layout.h"

#include <string_view>

#include <gtest/gtest.h>

namespace tevrin {
namespace {

TEST(ItemsSortBoxes, EachBoxCyclesItsOrdersAndReplacesAnother) {
    struct Click {
        int box; // 0 A-Z, 1 attack, 2 defence
        std::string_view nameBefore;
        PickerSort after;
    };
    // One run of clicks, starting with no sort.
    const Click clicks[] = {
        {0, "A-Z", PickerSort::NameUp},           {0, "Z-A", PickerSort::NameDown},
        {0, "NO SORT", PickerSort::None},         {0, "A-Z", PickerSort::NameUp},
        {1, "ATTACK+", PickerSort::AttackUp}, // attack replaces A-Z
        {1, "ATTACK-", PickerSort::AttackDown},   {2, "DEFENSE+", PickerSort::DefenceUp},
        {2, "DEFENSE-", PickerSort::DefenceDown}, {1, "ATTACK+", PickerSort::AttackUp},
        {1, "ATTACK-", PickerSort::AttackDown},   {1, "NO SORT", PickerSort::None},
    };
    PickerSort sort = PickerSort::None;
    for (const Click& click : clicks) {
        const SortBox& box = kSortBoxes[click.box];
        EXPECT_EQ(sortBoxName(box, sort), click.nameBefore);
        // The result feeds the next click, so each row depends on the ones before it.
        sort = sortAfterClick(box, sort);
        EXPECT_EQ(sort, click.after) << click.nameBefore;
    }
}

} // namespace
} // namespace tevrin
