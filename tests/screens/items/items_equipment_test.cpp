// Equipment slots of the inventory panel as drop targets.
#include "board_fixture.h"
#include "save/odl.h"
#include "screens/common/board_state.h"
#include "screens/common/help_texts.h"
#include "screens/common/navigation.h"
#include "ui/help_line.h"

#include <string>

#include <gtest/gtest.h>

namespace tevrin {
namespace {

constexpr int kMichael = 1;
constexpr int kBaccata = 3; // inventory picture 6
constexpr int kKieran = 8;  // inventory picture 5

struct EquipmentTest : BoardTest {
    Sav& sav = app.edit.session.sav;

    void SetUp() override {
        BoardTest::SetUp();
        app.board->panel = PanelState::InventoryPanel;
        app.board->slot = 1;
        sav.chrStatus[1] = 1;
        sav.ODL.fill({0x01, 0x12, 0x00, 0x00, 0x00}); // code 18 everywhere
        sav.ODL[99] = kFreeEntry;                     // entry 100, the only free one
        platform.pointers.clear();                    // the board set the arrow
    }
    // One pass over the equipment targets with the pointer at (x, y).
    bool at(int x, int y, Click click = Click::None) {
        pointAt(x, y, click);
        return runEquipmentHotspots(app);
    }
};

TEST_F(EquipmentTest, TargetsFollowTheInventoryPicture) {
    struct Case {
        int character;
        int x, y;
        const char* name; // the hover name; "" = no target there
    };
    const Case cases[] = {
        {kBaccata, 250, 170, "SWORD2"}, // second sword
        {kBaccata, 274, 170, ""},       // no right ring
        {kMichael, 274, 170, "RIGHT RING"},
        {kBaccata, 400, 170, "SHIELD2"},
        {kMichael, 390, 170, "LEFT RING"},
        {kBaccata, 250, 10, "HELMET"}, // helmet 6 higher
        {kMichael, 250, 10, ""},
        {kBaccata, 250, 60, "SWORD"},  // sword 54 higher
        {kBaccata, 250, 140, "ARMOR"}, // armour 42 lower
        {kMichael, 250, 140, "SWORD"},
        {kBaccata, 250, 240, "SANDALS"}, // sandals 8 lower
        {kMichael, 250, 240, ""},
        {kMichael, 250, 200, "SANDALS"},
        {kKieran, 250, 200, ""}, // picture 5: no sandals
        {kKieran, 410, 100, "BRACERS"},
    };
    for (const Case& c : cases) {
        sav.chrCharacter[1] = static_cast<std::uint8_t>(c.character);
        app.help.hovered = "?";
        const bool hit = at(c.x, c.y);
        EXPECT_EQ(hit ? app.help.hovered : std::string(), c.name)
            << "character " << c.character << " at " << c.x << "," << c.y;
    }
}

TEST_F(EquipmentTest, HoverNamesTellWhatTheSlotHolds) {
    sav.chrCharacter[1] = kMichael;
    sav.ODL[4] = {0x01, 0x8C, 0x00, 0x00, 0x00}; // entry 5: code 140
    sav.ODL[5] = {0x01, 0x2C, 0x01, 0x00, 0x00}; // entry 6: code 300
    struct Case {
        OdlRef helmet;
        const char* name;
    };
    const Case cases[] = {{0, "HELMET"}, {5, "ITEM #140"}, {6, "ITEM #300"}, {399, "ITEM #-398"}};
    for (const Case& c : cases) {
        sav.chrHelmet[1] = c.helmet;
        ASSERT_TRUE(at(250, 30));
        EXPECT_EQ(app.help.hovered, c.name);
    }
    sav.chrHelmet[0] = 5; // another party slot's helmet plays no part
    sav.chrHelmet[1] = 0;
    at(250, 30);
    EXPECT_EQ(app.help.hovered, "HELMET");
}

TEST_F(EquipmentTest, AClickCarriesBetweenHandAndSlot) {
    sav.chrCharacter[1] = kBaccata;
    app.edit.hand.item = 44;
    ASSERT_TRUE(at(250, 170, Click::Press)); // put down into the second sword
    EXPECT_EQ(sav.chrSword2[1], 100);
    EXPECT_EQ(sav.chrSword2[0], 0);
    EXPECT_EQ(sav.ODL[99], (OdlEntry{0xFF, 44, 0, 0, 0}));
    EXPECT_EQ(app.edit.hand.item, 0);
    EXPECT_EQ(platform.pointers.back(), 0) << "the arrow again";

    at(250, 170, Click::Press); // and up again
    EXPECT_EQ(sav.chrSword2[1], 0);
    EXPECT_EQ(app.edit.hand.item, 44);
    EXPECT_TRUE(isFreeEntry(sav.ODL[99]));
    EXPECT_EQ(platform.pointers.back(), app.catalogue[44].icon);
}

TEST_F(EquipmentTest, AFullListChangesNothingAndSaysSo) {
    sav.chrCharacter[1] = kMichael;
    sav.ODL[99] = sav.ODL[0];
    const Sav before = sav;
    app.edit.hand.item = 44;
    at(250, 30); // hover first, as a user does
    at(250, 30, Click::Press);
    EXPECT_EQ(sav.chrHelmet[1], 0);
    EXPECT_EQ(sav.ODL, before.ODL);
    EXPECT_EQ(app.edit.hand.item, 44);
    EXPECT_TRUE(platform.pointers.empty());
    EXPECT_EQ(app.help.text, helpText(app, "ODL FULL"));
    at(250, 30);
    EXPECT_EQ(app.help.text, helpText(app, "ODL FULL")) << "stays while the pointer rests on the slot";
}

TEST_F(EquipmentTest, NothingIsRedrawnAfterAClickThatChangedNothing) {
    sav.chrCharacter[1] = kMichael;
    at(250, 30);
    const int presents = platform.presents;
    at(250, 30, Click::Press); // empty helmet, nothing in hand
    EXPECT_EQ(platform.presents, presents);
    EXPECT_TRUE(platform.pointers.empty());
    app.board->panel = PanelState::HealthPanel;
    EXPECT_FALSE(at(250, 30)) << "targets exist only on the inventory panel";
}

} // namespace
} // namespace tevrin
