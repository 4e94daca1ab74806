#include "screens/equipment_table.h"
#include "screens/spare_grid.h"

#include <string_view>

#include <gtest/gtest.h>

namespace tevrin {
namespace {

TEST(ItemsTargets, EquipmentSlotsFollowTheInventoryPicture) {
    struct Case {
        int picture;
        int x, y;
        std::string_view expected; // "" = no target
    };
    const Case cases[] = {
        {6, 250, 170, "SWORD2"},     // Baccata's second sword
        {6, 274, 170, ""},           // Baccata has no right ring
        {1, 274, 170, "RIGHT RING"}, // Michael has one there
        {6, 400, 170, "SHIELD2"},    // second shield
        {1, 390, 170, "LEFT RING"},
        {6, 250, 10, "HELMET"}, // picture 6 moves the helmet up by 6
        {1, 250, 10, ""},
        {6, 250, 60, "SWORD"},  // and the sword up by 54
        {6, 250, 140, "ARMOR"}, // the armour down by 42
        {1, 250, 140, "SWORD"},
        {6, 250, 240, "SANDALS"}, // the sandals down by 8
        {1, 250, 240, ""},
        {1, 250, 200, "SANDALS"},
        {5, 250, 200, ""}, // picture 5 has no sandals
        {5, 410, 100, "BRACERS"},
        {1, 230, 30, ""}, // left of the column
    };
    for (const Case& c : cases) {
        const auto target = equipmentTargetAt(c.picture, c.x, c.y);
        EXPECT_EQ(target ? target->name : std::string_view{}, c.expected)
            << "picture " << c.picture << " at " << c.x << "," << c.y;
    }
}

TEST(ItemsTargets, TheWellTakesTheLastSpareCell) {
    struct Case {
        int x, y;
        BoardItemTarget target;
        int column, row;
    };
    const Case cases[] = {
        {150, 330, BoardItemTarget::Well, 0, 0},  // the well
        {170, 330, BoardItemTarget::None, 0, 0},  // its cell, outside the well
        {131, 309, BoardItemTarget::Well, 0, 0},  // the well's corner beats spare cell (3,2)
        {4, 224, BoardItemTarget::Spare, 0, 0},   // first cell's corner
        {171, 300, BoardItemTarget::Spare, 3, 1}, // last column, middle row
        {129, 340, BoardItemTarget::Spare, 2, 2}, // left of the well
        {172, 240, BoardItemTarget::None, 0, 0},  // right of the grid
        {50, 223, BoardItemTarget::None, 0, 0},   // above the grid
    };
    for (const Case& c : cases) {
        const BoardItemHit hit = boardItemTargetAt(c.x, c.y);
        EXPECT_EQ(hit.target, c.target) << c.x << "," << c.y;
        if (c.target == BoardItemTarget::Spare) {
            EXPECT_EQ(hit.cell.column, c.column) << c.x << "," << c.y;
            EXPECT_EQ(hit.cell.row, c.row) << c.x << "," << c.y;
        }
    }
}

} // namespace
} // namespace tevrin
