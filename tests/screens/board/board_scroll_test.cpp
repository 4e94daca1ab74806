/*
 * Tests the board's spell-scroll panel: the add/remove column, the chooser that fills a pending
 * empty position, choosing the current spell, removing the scroll itself, and the hover help. The
 * fixture gives the party the scroll with seven positions, positions 2 and 4 empty, and position 4
 * current. Positions are 20 pixels apart, and lineY gives a point inside each.
 */
#include "board_fixture.h"
#include "screens/common/board_state.h"

namespace tevrin {
namespace {

constexpr int lineY(int line) {
    return 34 + 20 * line + 5;
} // inside scroll position `line`

class BoardScrollTest : public BoardTest {
protected:
    void SetUp() override {
        BoardTest::SetUp();
        sav().specialItems = app.edit.session.masks.scroll;
        sav().magSpells = {3, 5, kNoSpell, 7, kNoSpell, 200, 96};
        sav().magCurSpell = 4;
        redrawBoard(app);
    }
};

// Position 2 is emptied again on each pass, so a click in the minus column opens the chooser for
// it rather than removing a spell.
TEST_F(BoardScrollTest, EveryChooserEntryStoresItsSpellInThePendingPosition) {
    struct Entry {
        int x, y;
        std::uint8_t stored;
    };
    // One point inside each chooser entry; the last entry is the game's code 96, not 9.
    const Entry entries[] = {{280, 80, 0},  {250, 140, 1}, {530, 210, 2}, {470, 70, 3},  {390, 210, 4},
                             {530, 140, 5}, {380, 70, 6},  {550, 20, 7},  {260, 210, 8}, {380, 140, 96}};
    for (const Entry& entry : entries) {
        sav().magSpells[2] = kNoSpell;
        clickAt(kMinusX, lineY(2));
        ASSERT_EQ(app.board->panel, PanelState::SpellChooser);
        ASSERT_EQ(app.board->pendingScrollSlot, 2);
        clickAt(entry.x, entry.y);
        EXPECT_EQ(sav().magSpells[2], entry.stored) << "entry at " << entry.x << "," << entry.y;
        EXPECT_EQ(sav().magCurSpell, 2);
        EXPECT_EQ(app.board->panel, PanelState::None);
        EXPECT_EQ(app.board->pendingScrollSlot, -1);
    }
}

// Position 5 holds 200. Removing it empties only that position and resets the current spell to 0,
// even though position 5 was not current.
TEST_F(BoardScrollTest, RemovingAFilledPositionResetsTheCurrentSpellToZero) {
    platform.click(kMinusX, lineY(5));
    run();
    EXPECT_EQ(sav().magSpells[5], kNoSpell);
    EXPECT_EQ(sav().magCurSpell, 0);
    EXPECT_EQ(sav().magSpells[0], 3); // the others stay
}

TEST_F(BoardScrollTest, SelectingChangesTheCurrentSpellOnlyOnAFilledPosition) {
    platform.click(100, 32 + 20 * 2 + 5); // empty
    run();
    EXPECT_EQ(sav().magCurSpell, 4);
    clickAt(100, 32 + 20 * 6 + 5);
    EXPECT_EQ(sav().magCurSpell, 6);
    // The selected line turns red: some pixel of its text has the accent colour.
    bool red = false;
    for (int x = 48; x < 170 && !red; ++x)
        for (int y = 142; y < 162 && !red; ++y) red = platform.presentedPixel(x, y) == kAccentRed;
    EXPECT_TRUE(red);
}

TEST_F(BoardScrollTest, RemovingTheScrollClosesTheChooserAndKeepsTheSpells) {
    const auto spells = sav().magSpells;
    platform.click(kMinusX, lineY(4)).click(10, 100);
    run();
    EXPECT_EQ(sav().specialItems & app.edit.session.masks.scroll, 0);
    EXPECT_EQ(app.board->panel, PanelState::None);
    EXPECT_EQ(app.board->pendingScrollSlot, -1);
    EXPECT_EQ(sav().magSpells, spells);
    EXPECT_EQ(sav().magCurSpell, 4);
    // Without the scroll the whole area is one hotspot that brings it back.
    clickAt(100, 100);
    EXPECT_NE(sav().specialItems & app.edit.session.masks.scroll, 0);
}

TEST_F(BoardScrollTest, HoverNamesTheScrollPosition) {
    platform.move(kMinusX, lineY(3)).wait(1);
    run();
    EXPECT_EQ(app.help.hovered, "ADD/REMOVE SPELL #3");
    // The last run ended the scripted window, so it is reopened before more input.
    platform.open = true;
    platform.move(60, lineY(0)).wait(1);
    run();
    EXPECT_EQ(app.help.hovered, "SELECT SPELL #0");
}

} // namespace
} // namespace tevrin
