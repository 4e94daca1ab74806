// The spare slots and the well on the party board.
#include "board_fixture.h"
#include "save/save_set.h"
#include "screens/common/board_state.h"
#include "screens/common/navigation.h"
#include "screens/common/picker_state.h"

#include <string>

#include <gtest/gtest.h>

namespace tevrin {
namespace {

struct SpareTest : BoardTest {
    void SetUp() override {
        BoardTest::SetUp();
        buildItemList(app);
        platform.pointers.clear(); // the board set the arrow
    }
    bool at(int x, int y, Click click = Click::None) {
        pointAt(x, y, click);
        return runSpareSlotAndWellHotspots(app);
    }
    ItemCode& spare(int column, int row) { return app.edit.hand.spares[row][column]; }
};

TEST_F(SpareTest, TheWellTakesTheLastCell) {
    spare(3, 1) = 18;
    struct Case {
        int x, y;
        const char* name; // "" = no hotspot
    };
    const Case cases[] = {
        {150, 330, "PUITS"},    // the well
        {170, 330, ""},         // its cell outside the well
        {131, 309, "PUITS"},    // the well's corner, inside cell (3, 2)
        {4, 224, "TEMP"},       // first cell's corner, empty
        {171, 300, "ITEM #18"}, // cell (3, 1), filled
        {129, 340, "TEMP"},     // cell (2, 2), left of the well
        {172, 240, ""},         // right of the grid
        {50, 223, ""},          // above it
    };
    for (const Case& c : cases) {
        app.help.hovered = "?";
        const bool hit = at(c.x, c.y);
        EXPECT_EQ(hit ? app.help.hovered : std::string(), c.name) << c.x << "," << c.y;
    }
}

TEST_F(SpareTest, TheWellDestroysTheItemInHand) {
    app.edit.hand.item = 44;
    at(170, 330, Click::Press); // beside the well: nothing
    EXPECT_EQ(app.edit.hand.item, 44);
    at(150, 330, Click::Press);
    EXPECT_EQ(app.edit.hand.item, 0);
    EXPECT_EQ(platform.pointers, std::vector<int>{0});
    at(150, 330, Click::Press); // empty hand: nothing, not even the pointer
    EXPECT_EQ(platform.pointers.size(), 1u);
}

TEST_F(SpareTest, ASpareSlotExchangesCodesWithTheHand) {
    const Sav before = app.edit.session.sav;
    app.edit.hand.item = 44;
    at(10, 230, Click::Press); // cell (0, 0)
    EXPECT_EQ(spare(0, 0), 44);
    EXPECT_EQ(app.edit.hand.item, 0);
    app.edit.hand.item = 18;
    at(10, 230, Click::Press);
    EXPECT_EQ(spare(0, 0), 18);
    EXPECT_EQ(app.edit.hand.item, 44);
    EXPECT_EQ(platform.pointers, (std::vector<int>{0, app.catalogue[44].icon}));
    EXPECT_EQ(app.edit.session.sav.ODL, before.ODL) << "spare slots hold codes, no entries";
    EXPECT_EQ(app.board->panel, PanelState::None);
}

TEST_F(SpareTest, AnEmptySpareSlotWithAnEmptyHandOpensTheRebuiltPicker) {
    app.picker->sort = PickerSort::NameUp; // changed since the last build: the list is still the unsorted one
    app.picker->first = 16;
    at(60, 270, Click::Press);
    EXPECT_EQ(app.board->panel, PanelState::ItemPicker);
    EXPECT_EQ(app.picker->items.front(), 239) << "rebuilt A-Z: (crash) Vortex scroll first";
    EXPECT_EQ(app.picker->first, 0);
    EXPECT_EQ(spare(1, 1), 0);
    EXPECT_TRUE(platform.pointers.empty());
}

TEST_F(SpareTest, SlotsSurviveOpeningAnotherSave) {
    spare(2, 1) = 18;
    const auto cd = findResource("NEWSAVCD");
    ASSERT_TRUE(cd.has_value());
    ASSERT_TRUE(writeFileAtomically(folder / slotFileName(2, ".DAT"), *cd).ok());
    app.saveList = buildSaveList(folder);
    ASSERT_EQ(app.saveList.size(), 2u);
    openSaveEntry(app, 1); // the CD save, as from the save list
    ASSERT_EQ(app.editionInUse, SaveEdition::CD);
    EXPECT_EQ(spare(2, 1), 18);
    app.help.hovered.clear();
    EXPECT_TRUE(at(90, 270));
    EXPECT_EQ(app.help.hovered, "ITEM #18");
}

TEST_F(SpareTest, FilledSlotsShowTheirItemsAndEmptyOnesAPlus) {
    spare(0, 0) = 18;
    spare(1, 0) = 300;             // an illegal object shows icon 0
    Canvas reference = app.canvas; // the board as it was
    drawSpareSlots(app);
    reference.drawImage("ITEMSLOT", 6, 216, 44, 44);
    reference.drawIcon(app.catalogue[18].icon, 6, 216);
    reference.drawImage("ITEMSLOT", 48, 216, 44, 44);
    reference.drawIcon(0, 48, 216);
    reference.drawImage("ITEMSLOT", 90, 216, 44, 44);
    reference.drawImage("PLUS", 100, 226, 20, 20);
    for (int y = 216; y < 258; y += 3) {
        for (int x = 6; x < 132; x += 3) ASSERT_EQ(app.canvas.pixel(x, y), reference.pixel(x, y)) << x << "," << y;
    }
    for (int x = 134; x < 172; x += 3) {
        ASSERT_EQ(app.canvas.pixel(x, 330), reference.pixel(x, 330)) << "nothing drawn in the well's cell";
    }
}

} // namespace
} // namespace tevrin
