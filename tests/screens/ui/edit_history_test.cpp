// The undo history on its own: steps recorded from states, walked back and
// forth, and named in the player's words.
#include "gamedata/cp1252.h"
#include "gamedata/item_catalogue.h"
#include "ui/edit_history.h"

#include <gtest/gtest.h>

namespace tevrin {
namespace {

constexpr ItemCode kItem = 44; // any item: its name comes from the catalogue

// Gives a snapshot that differs from the default only in its purse. Two results compare equal
// exactly when their amounts match, so every recorded state below can be told apart by one number.
EditSnapshot withMoney(std::uint16_t money) {
    EditSnapshot state;
    state.sav.money = money;
    return state;
}

// recordStep returns false until restartHistory has set a starting state. After that it returns
// false whenever the new state equals the recorded one. So 1, then 1 again, then 2, then 2 again
// leaves a single step with before 1 and after 2.
TEST(EditHistory, RecordsAStepOnlyForAChangeAfterItStarted) {
    EditHistory history;
    EXPECT_FALSE(recordStep(history, withMoney(1))) << "no save open: nothing is recorded";
    restartHistory(history, withMoney(1));
    EXPECT_FALSE(recordStep(history, withMoney(1)));
    EXPECT_TRUE(recordStep(history, withMoney(2)));
    EXPECT_FALSE(recordStep(history, withMoney(2)));
    ASSERT_EQ(history.steps.size(), 1u);
    EXPECT_EQ(history.steps[0].before, withMoney(1));
    EXPECT_EQ(history.steps[0].after, withMoney(2));
}

// Three steps are recorded from 0: 0→1, 1→2 and 2→3. history.recorded then follows every move.
// Undo restores 2, 1, 0 and then fails. Redo restores 1, 2, 3 and then fails. A last undo goes
// back to 2, which leaves the step to 3 undone.
TEST(EditHistory, UndoAndRedoWalkTheStepsAndANewStepDropsTheUndoneOnes) {
    EditHistory history;
    restartHistory(history, withMoney(0));
    for (std::uint16_t money : {1, 2, 3}) recordStep(history, withMoney(money));

    struct Move {
        bool undo;
        bool moved;
        std::uint16_t money; // the state to restore afterwards
    };
    const Move moves[] = {{true, true, 2},  {true, true, 1},  {true, true, 0},   {true, false, 0}, {false, true, 1},
                          {false, true, 2}, {false, true, 3}, {false, false, 3}, {true, true, 2}};
    for (const Move& move : moves) {
        const EditStep* step = move.undo ? undoStep(history) : redoStep(history);
        EXPECT_EQ(step != nullptr, move.moved) << (move.undo ? "undo to " : "redo to ") << move.money;
        EXPECT_EQ(history.recorded, withMoney(move.money));
    }

    // At 2 with 3 undone: a new edit drops the step to 3.
    EXPECT_TRUE(recordStep(history, withMoney(7)));
    // Recording 2→7 while 2→3 was undone leaves nothing to redo.
    EXPECT_EQ(redoStep(history), nullptr);
    // The newest step is now 2→7, so its before state is 2. The kept steps are 0→1, 1→2 and 2→7.
    EXPECT_EQ(undoStep(history)->before, withMoney(2));
    EXPECT_EQ(history.steps.size(), 3u);
}

// From 0, kMaxEditSteps + 5 steps are recorded. The five oldest, 0→1 through 4→5, are dropped, so
// the first kept step starts at 5. The last kept step ends at kMaxEditSteps + 5, which must still
// fit the 16-bit purse.
TEST(EditHistory, KeepsTheNewestStepsUpToItsLimit) {
    EditHistory history;
    restartHistory(history, withMoney(0));
    for (std::size_t money = 1; money <= kMaxEditSteps + 5; ++money)
        recordStep(history, withMoney(static_cast<std::uint16_t>(money)));
    EXPECT_EQ(history.steps.size(), kMaxEditSteps);
    EXPECT_EQ(history.steps.front().before, withMoney(5));
    EXPECT_EQ(history.steps.back().after, withMoney(kMaxEditSteps + 5));
}

// Each case edits a default snapshot and compares changeTexts against that default. An edit
// touching two fields gives two texts, in the order the record change comes before the hand
// change.
TEST(EditHistory, NamesEveryKindOfChangeInThePlayersWords) {
    static const ItemCatalogue catalogue = loadCatalogue();
    const std::string name = cp1252ToUtf8(catalogue[kItem].name);
    struct Case {
        const char* what;
        void (*edit)(EditSnapshot&);
        std::vector<std::string> texts;
    };
    const Case cases[] = {
        {"purse", [](EditSnapshot& s) { s.sav.money = 32767; }, {"Purse: 0 \u2192 32767"}},
        {"cheat", [](EditSnapshot& s) { s.cheats.invincible = true; }, {"Invincible party: off \u2192 on"}},
        {"hand", [](EditSnapshot& s) { s.hand.item = kItem; }, {"Hand: (empty) \u2192 " + name}},
        {"spare slot", [](EditSnapshot& s) { s.hand.spares[1][2] = kItem; }, {"Spare slot 7: (empty) \u2192 " + name}},
        {"record then hand",
         [](EditSnapshot& s) {
             s.sav.money = 5;
             s.hand.item = kItem;
         },
         {"Purse: 0 \u2192 5", "Hand: (empty) \u2192 " + name}},
    };
    for (const Case& c : cases) {
        EditSnapshot after;
        c.edit(after);
        EXPECT_EQ(changeTexts(EditSnapshot{}, after, SaveEdition::Disk, catalogue), c.texts) << c.what;
    }
}

// Equal states give an empty name. A non-empty name is the first change's text. The order of the
// arguments sets the arrow's direction. Each further change adds a count, singular for 1 and
// plural above.
TEST(EditHistory, AStepIsNamedByItsFirstChangeAndHowManyMoreThereAre) {
    static const ItemCatalogue catalogue = loadCatalogue();
    EditSnapshot before;
    EditSnapshot after;
    EXPECT_EQ(stepName(before, after, SaveEdition::Disk, catalogue), "");
    after.sav.chrName[0] = "Conrad";
    after.sav.chrHPcur[0] = 120;
    before.sav.chrName[0] = "Conrad";
    before.sav.chrHPcur[0] = 34;
    EXPECT_EQ(stepName(after, before, SaveEdition::Disk, catalogue), "Conrad: health 120 \u2192 34");
    after.sav.money = 9;
    EXPECT_EQ(stepName(before, after, SaveEdition::Disk, catalogue),
              "Conrad: health 34 \u2192 120 (and 1 more change)");
    after.cheats.infinimagi = true;
    EXPECT_EQ(stepName(before, after, SaveEdition::Disk, catalogue),
              "Conrad: health 34 \u2192 120 (and 2 more changes)");
}

} // namespace
} // namespace tevrin
