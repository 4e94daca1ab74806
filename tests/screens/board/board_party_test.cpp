#include "board_fixture.h"
#include "screens/common/board_state.h"
#include "ui/canvas.h"

namespace tevrin {
namespace {

class BoardPartyTest : public BoardTest {
protected:
    void SetUp() override {
        BoardTest::SetUp();
        for (int slot = 0; slot < kPartySlots; ++slot) {
            sav().chrStatus[slot] = 1;
            sav().chrCharacter[slot] = static_cast<std::uint8_t>(slot + 1);
            sav().chrName[slot] = "Member" + std::to_string(slot);
        }
        sav().chrSelected = 0;
        redrawBoard(app);
    }
    // One pass with the left button held at (x, y).
    void dragAt(int x, int y) {
        platform.open = true;
        platform.move(x, y).press().wait(1).release();
        run();
    }
};

TEST_F(BoardPartyTest, CompanionJoiningARemovedSlotKeepsItsOtherMembers) {
    sav().chrStatus[1] = 0;
    sav().chrHPcur[1] = 41;
    sav().chrMPmax[1] = 77;
    sav().chrRogue[1] = 6;
    sav().chrSword[1] = 12;
    const Sav before = sav();
    clickAt(396, kSlotY); // "ADD CHR1"
    ASSERT_EQ(app.board->panel, PanelState::CompanionChooser);
    platform.open = true;
    platform.click(505, 45).type("Baccata the Bold").key(Key::Enter); // "ADD CHR#3"
    run();

    EXPECT_EQ(sav().chrStatus[1], 1);
    EXPECT_EQ(sav().chrName[1], "Baccata th");
    EXPECT_EQ(sav().chrCharacter[1], 3);
    EXPECT_EQ(sav().chrBodyType[1], 3);
    EXPECT_EQ(sav().chrVoice[1], 23);
    EXPECT_EQ(sav().chrSelected, 1);
    EXPECT_EQ(app.board->panel, PanelState::None);
    // Health, magic, skills and equipment are as the removed character left them.
    EXPECT_EQ(sav().chrHPcur, before.chrHPcur);
    EXPECT_EQ(sav().chrMPmax, before.chrMPmax);
    EXPECT_EQ(sav().chrRogue, before.chrRogue);
    EXPECT_EQ(sav().chrSword, before.chrSword);
}

TEST_F(BoardPartyTest, BaccatasInventoryShowsTwoWeaponsAndNoRings) {
    sav().chrCharacter[0] = 3;
    // Entries 1..4: a dagger-like item everywhere so each place shows an icon when drawn.
    for (int entry = 0; entry < 4; ++entry) sav().ODL[entry] = {0xFF, 0x01, 0x00, 0x00, 0x00};
    sav().chrSword2[0] = 1;
    sav().chrShield2[0] = 2;
    sav().chrRightRing[0] = 3;
    sav().chrLeftRing[0] = 4;
    clickAt(inventoryX(0), kSlotY);
    ASSERT_EQ(app.board->panel, PanelState::InventoryPanel);

    Canvas plain(sharedImages(), sharedFonts());
    plain.drawImage("TEVRIN", 224, 0, 352, 240);
    plain.drawImage("INV6", 224, 0, 352, 240);
    struct Place {
        int x, y;
        bool icon;
    };
    // Centres of the second sword and shield on picture 6, and of the rings on the other pictures.
    const Place places[] = {{256, 168, true}, {406, 168, true}, {266, 166, false}, {396, 166, false}};
    for (const Place& place : places)
        EXPECT_EQ(platform.presentedPixel(place.x, place.y) != plain.pixel(place.x, place.y), place.icon)
            << place.x << "," << place.y;
}

TEST_F(BoardPartyTest, PointsBarDragsRaiseTheMaximumAndLowerTheCurrent) {
    struct Drag {
        int panelX; // party-slot hotspot that opens the panel
        int barX;   // current (507) or maximum (541) bar
        int y;
        std::uint16_t cur, max; // before
        std::uint16_t wantCur, wantMax;
    };
    const Drag drags[] = {
        {healthX(0), 507, 38, 20, 50, 127, 127},  // current to the top raises the maximum
        {healthX(0), 541, 244, 80, 100, 0, 0},    // maximum to the bottom lowers the current
        {healthX(0), 507, 140, 20, 100, 64, 100}, // current below the maximum: maximum stays
        {magicX(0), 507, 140, 20, 100, 128, 128}, // magic scale 255
        {magicX(0), 541, 38, 20, 100, 20, 255},   // magic maximum to the top
        {healthX(0), 541, 244, 300, 65535, 0, 0}, // a loaded value far above the bar's range
    };
    for (const Drag& drag : drags) {
        const bool magic = drag.panelX == magicX(0);
        auto& cur = magic ? sav().chrMPcur : sav().chrHPcur;
        auto& max = magic ? sav().chrMPmax : sav().chrHPmax;
        cur[0] = drag.cur;
        max[0] = drag.max;
        redrawBoard(app);
        clickAt(drag.panelX, kSlotY);
        dragAt(drag.barX, drag.y);
        EXPECT_EQ(cur[0], drag.wantCur) << "bar " << drag.barX << " y " << drag.y;
        EXPECT_EQ(max[0], drag.wantMax) << "bar " << drag.barX << " y " << drag.y;
    }
}

TEST_F(BoardPartyTest, HealthPanelTogglesAndSwitchesSlots) {
    clickAt(healthX(1), kSlotY);
    EXPECT_EQ(app.board->panel, PanelState::HealthPanel);
    EXPECT_EQ(app.board->slot, 1);
    EXPECT_EQ(sav().chrSelected, 1);
    clickAt(healthX(1), kSlotY);
    EXPECT_EQ(app.board->panel, PanelState::None);
    clickAt(healthX(1), kSlotY);
    clickAt(healthX(2), kSlotY);
    EXPECT_EQ(app.board->panel, PanelState::HealthPanel);
    EXPECT_EQ(app.board->slot, 2);
    EXPECT_EQ(sav().chrSelected, 2);
    // The selection frame moved: slot 2's frame in its colour, slot 1's painted over.
    EXPECT_EQ(platform.presentedPixel(184 + 300, 300), kSelectionFrame);
    EXPECT_NE(platform.presentedPixel(184 + 150, 300), kSelectionFrame);
}

TEST_F(BoardPartyTest, CheatBoxesToggleOnlyWithTheExecutable) {
    for (const bool found : {false, true}) {
        app.options = {found, false, false};
        // An executable found has both cheats' places (without them the boxes are greyed out).
        if (found)
            for (auto& site : app.options.sites) site = {16};
        clickAt(healthX(0), kSlotY);
        clickAt(230, 205); // the INVINCIBLE box
        clickAt(magicX(0), kSlotY);
        clickAt(230, 210); // the INFINIMAGI box
        EXPECT_EQ(app.options.invincible, found ? 1 : 0);
        EXPECT_EQ(app.options.infinimagi, found ? 1 : 0);
        // Without it the panel says so in red where the box would be.
        bool red = false;
        for (int x = 226; x < 400 && !red; ++x)
            for (int y = 196; y < 236 && !red; ++y) red = platform.presentedPixel(x, y) == kAccentRed;
        EXPECT_EQ(red, !found);
        clickAt(magicX(0), kSlotY);
    }
}

TEST_F(BoardPartyTest, StateTogglesFlipOnlyTheirFlag) {
    struct Toggle {
        int x, y;
        std::uint16_t start;
        int clicks;
        std::uint16_t want;
    };
    const Toggle toggles[] = {
        {390, 220, 1, 1, 129},         // poison on a plain character
        {450, 215, 1 | 64, 2, 1 | 64}, // asleep twice restores the status exactly
        {420, 220, 1 | 128, 1, 1 | 128 | 64},
        {480, 215, 1 | 4096 | 256, 1, 1 | 4096},
    };
    for (const Toggle& toggle : toggles) {
        sav().chrStatus[0] = toggle.start;
        redrawBoard(app);
        clickAt(inventoryX(0), kSlotY);
        for (int i = 0; i < toggle.clicks; ++i) clickAt(toggle.x, toggle.y);
        EXPECT_EQ(sav().chrStatus[0], toggle.want) << "at " << toggle.x;
        EXPECT_EQ(app.board->panel, PanelState::InventoryPanel);
    }
}

TEST_F(BoardPartyTest, RemovingAnyCharacterSelectsSlotZero) {
    for (const int slot : {2, 1, 0}) {
        sav().chrStatus = {0, 1, 1};
        sav().chrStatus[slot] = 1;
        sav().chrSelected = 1;
        redrawBoard(app);
        clickAt(inventoryX(slot), kSlotY);
        clickAt(545, 220); // "REMOVE CHAR"
        EXPECT_EQ(sav().chrStatus[slot], 0);
        EXPECT_EQ(sav().chrSelected, 0) << "removing slot " << slot;
        EXPECT_EQ(app.board->panel, PanelState::None);
    }
}

TEST_F(BoardPartyTest, SkillBarToItsTopGivesTen) {
    clickAt(inventoryX(0), kSlotY);
    dragAt(464, 75);
    EXPECT_EQ(sav().chrFighter[0], 10);
    EXPECT_EQ(platform.presentedPixel(460, 69), kAccentRed);
    dragAt(505, 191);
    EXPECT_EQ(sav().chrRogue[0], 0);
}

TEST_F(BoardPartyTest, BarsDraggedPastTheirEndsInOneMoveGiveTheEndValues) {
    struct Case {
        const char* what;
        int openX, openY;   // the hotspot that opens the bar's panel
        int pressX, pressY; // inside the bar
        int toX, toY;       // far outside it, in one move
        int (*value)(const Sav&);
        int expected;
    };
    const Case cases[] = {
        {"purse to the right", 600, 220, 400, 226, 700, 226, [](const Sav& s) { return int{s.money}; }, 32767},
        {"purse to the left", 600, 220, 400, 226, 5, 300, [](const Sav& s) { return int{s.money}; }, 0},
        {"current health up", healthX(0), kSlotY, 507, 140, 507, 2, [](const Sav& s) { return int{s.chrHPcur[0]}; },
         127},
        {"maximum health down", healthX(0), kSlotY, 541, 140, 600, 390, [](const Sav& s) { return int{s.chrHPmax[0]}; },
         0},
        {"maximum magic up", magicX(0), kSlotY, 541, 140, 560, 0, [](const Sav& s) { return int{s.chrMPmax[0]}; }, 255},
        {"fighter up", inventoryX(0), kSlotY, 464, 130, 464, 3, [](const Sav& s) { return int{s.chrFighter[0]}; }, 10},
        {"mage down", inventoryX(0), kSlotY, 542, 130, 400, 399, [](const Sav& s) { return int{s.chrMage[0]}; }, 0},
    };
    for (const Case& c : cases) {
        sav().money = 1000;
        sav().chrHPcur[0] = sav().chrHPmax[0] = 60;
        sav().chrMPcur[0] = sav().chrMPmax[0] = 60;
        sav().chrFighter[0] = sav().chrMage[0] = 5;
        redrawBoard(app);
        clickAt(c.openX, c.openY);
        platform.open = true;
        platform.move(c.pressX, c.pressY).press().move(c.toX, c.toY).wait(1).release().wait(1);
        run();
        EXPECT_EQ(c.value(sav()), c.expected) << c.what;
    }
}

TEST_F(BoardPartyTest, AClickDuringTheNamePromptIsConsumedByIt) {
    clickAt(inventoryX(0), kSlotY);
    platform.open = true;
    platform.click(500, 25).type("Ab").click(100, 380).type("c").key(Key::Enter).wait(10).move(101, 380).wait(10);
    run(); // the click fell on "MAP" while the prompt was open
    EXPECT_EQ(sav().chrName[0], "Abc");
    EXPECT_EQ(app.screen, Screen::Board);
}

TEST_F(BoardPartyTest, RenameKeepsTenCharactersAndAnEmptyAnswer) {
    clickAt(inventoryX(2), kSlotY);
    for (const auto& [typed, kept] : {std::pair<const char*, const char*>{"Abcdefghijkl", "Abcdefghij"}, {"", ""}}) {
        platform.open = true;
        platform.click(500, 25).type(typed).key(Key::Enter);
        run();
        EXPECT_EQ(sav().chrName[2], kept);
        EXPECT_EQ(app.board->panel, PanelState::InventoryPanel);
    }
}

} // namespace
} // namespace tevrin
