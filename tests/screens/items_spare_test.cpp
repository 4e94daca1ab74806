// The spare slots and the well on the party board.
#include "screens/screen_hooks.h"
#include "test_app.h"

#include <string>

#include <gtest/gtest.h>

namespace tevrin {
namespace {

using testing::TestApp;

struct SpareTest : ::testing::Test {
    TestApp t;
    void SetUp() override {
        t.app.catalogue = loadCatalogue();
        t.app.screen = Screen::Board;
        buildItemList(t.app);
    }
    bool at(int x, int y, int click = 0) {
        t.app.input.x = x;
        t.app.input.y = y;
        t.app.input.click = click;
        return runSpareSlotAndWellHotspots(t.app);
    }
    ItemCode& spare(int column, int row) { return t.app.spareSlots[row][column]; }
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
        t.app.hoveredHotspot = "?";
        const bool hit = at(c.x, c.y);
        EXPECT_EQ(hit ? t.app.hoveredHotspot : std::string(), c.name) << c.x << "," << c.y;
    }
}

TEST_F(SpareTest, TheWellDestroysTheItemInHand) {
    t.app.itemInHand = 44;
    at(170, 330, 1); // beside the well: nothing
    EXPECT_EQ(t.app.itemInHand, 44);
    at(150, 330, 1);
    EXPECT_EQ(t.app.itemInHand, 0);
    EXPECT_EQ(t.platform.pointers, std::vector<int>{0});
    at(150, 330, 1); // empty hand: nothing, not even the pointer
    EXPECT_EQ(t.platform.pointers.size(), 1u);
}

TEST_F(SpareTest, ASpareSlotExchangesCodesWithTheHand) {
    const Sav before = t.app.session.sav;
    t.app.itemInHand = 44;
    at(10, 230, 1); // cell (0, 0)
    EXPECT_EQ(spare(0, 0), 44);
    EXPECT_EQ(t.app.itemInHand, 0);
    t.app.itemInHand = 18;
    at(10, 230, 1);
    EXPECT_EQ(spare(0, 0), 18);
    EXPECT_EQ(t.app.itemInHand, 44);
    EXPECT_EQ(t.platform.pointers, (std::vector<int>{0, t.app.catalogue[44].icon}));
    EXPECT_EQ(t.app.session.sav.ODL, before.ODL) << "spare slots hold codes, no entries";
    EXPECT_EQ(t.app.panel, PanelState::None);
}

TEST_F(SpareTest, AnEmptySpareSlotWithAnEmptyHandOpensTheRebuiltPicker) {
    t.app.pickerSort = 1; // changed since the last build: the list is still the unsorted one
    t.app.listFirst = 16;
    at(60, 270, 1);
    EXPECT_EQ(t.app.panel, PanelState::ItemPicker);
    EXPECT_EQ(t.app.itemList.front(), 239) << "rebuilt A-Z: (crash) Vortex scroll first";
    EXPECT_EQ(t.app.listFirst, 0);
    EXPECT_EQ(spare(1, 1), 0);
    EXPECT_TRUE(t.platform.pointers.empty());
}

TEST_F(SpareTest, FilledSlotsShowTheirItemsAndEmptyOnesAPlus) {
    spare(0, 0) = 18;
    spare(1, 0) = 300; // an illegal object shows icon 0
    drawSpareSlots(t.app);
    Canvas reference(t.app.images, t.app.fonts);
    reference.drawImage("ITEMSLOT", 6, 216, 44, 44);
    reference.drawIcon(t.app.catalogue[18].icon, 6, 216);
    reference.drawImage("ITEMSLOT", 48, 216, 44, 44);
    reference.drawIcon(0, 48, 216);
    reference.drawImage("ITEMSLOT", 90, 216, 44, 44);
    reference.drawImage("PLUS", 100, 226, 20, 20);
    for (int y = 216; y < 258; y += 3) {
        for (int x = 6; x < 132; x += 3) ASSERT_EQ(t.app.canvas.pixel(x, y), reference.pixel(x, y)) << x << "," << y;
    }
    EXPECT_EQ(t.app.canvas.pixel(150, 330), kBlack) << "nothing drawn in the well's cell";
}

} // namespace
} // namespace tevrin
