// A whole item session on the board through the event loop: a new item from
// the picker into the backpack, from there onto a character, another item into
// the well, then saved.
#include "board_fixture.h"
#include "save/odl.h"
#include "screens/common/picker_state.h"

#include <gtest/gtest.h>

namespace tevrin {
namespace {

OdlEntry fileEntry(const std::vector<std::uint8_t>& file, int n) {
    OdlEntry entry{};
    for (int i = 0; i < 5; ++i) entry[i] = file.at(1169 + 16 * (n - 1) + i);
    return entry;
}

struct ItemsFlowTest : BoardTest {};

TEST_F(ItemsFlowTest, PickPlaceEquipDestroyAndSave) {
    // The Disk template: Conrad in slot 0, backpack 5 6 7 8, first free entries 14 and 33.
    ASSERT_EQ(sav().backpackItems[0], 5);
    ASSERT_TRUE(isFreeEntry(sav().ODL[13]));
    const std::vector<std::uint8_t> original = fileBytes();

    platform
        .click(stripX(4), kStripY) // empty backpack position, nothing in hand: ADD ITEM
        .click(350, 20)            // tab Protection
        .click(240, 70)            // its first item, 17 Dwarwish Helm
        .click(stripX(4), kStripY) // put down: entry 14
        .click(250, 330)           // CHR0 IN: Conrad's inventory
        .click(stripX(4), kStripY) // pick the helm up again: entry 14 freed
        .click(250, 30)            // onto the helmet: entry 14 again
        .click(stripX(0), kStripY) // Salve (entry 5) into the hand
        .click(150, 330)           // into the well
        .click(place("SAVE"))
        .click(235, 245); // Yes
    run();

    EXPECT_EQ(app.edit.hand.item, 0);
    EXPECT_EQ(app.picker->category, 1);
    const std::vector<std::uint8_t> file = fileBytes();
    ASSERT_EQ(file.size(), original.size());
    SaveSession reopened;
    SaveEdition edition{};
    ASSERT_TRUE(openSave(folder, slotFileName(1, ".DAT"), reopened, edition).ok());
    const Sav& saved = reopened.sav;
    EXPECT_EQ(saved.chrHelmet[0], 14);
    EXPECT_EQ(fileEntry(file, 14), (OdlEntry{0xFF, 17, 0, 0, 0}));
    EXPECT_EQ(fileEntry(file, 5), kFreeEntry) << "the Salve went into the well";
    EXPECT_EQ((std::vector<OdlRef>(saved.backpackItems.begin(), saved.backpackItems.begin() + 6)),
              (std::vector<OdlRef>{0, 6, 7, 8, 0, 0}));
    EXPECT_TRUE(isFreeEntry(saved.ODL[32])) << "entry 33 was never needed";
    // Bytes 5..15 of the reused and the freed entries pass through unchanged.
    for (int n : {5, 14}) {
        for (int i = 5; i < 16; ++i) EXPECT_EQ(file[1169 + 16 * (n - 1) + i], original[1169 + 16 * (n - 1) + i]);
    }
}

} // namespace
} // namespace tevrin
