#pragma once
// The edits of the open save, for undo and redo. A step holds the whole
// editable state before and after one gesture (a click, a drag of a bar, a
// typed name): the save record, the two cheats, the item in hand and the spare
// slots. Undoing puts back exactly what was there, so an item is never lost or
// doubled between the record, the hand and the spare slots.

#include "gamedata/item_catalogue.h"
#include "save/exe_sites.h"
#include "save/save_record.h"
#include "ui/edit_state.h"

#include <cstddef>
#include <string>
#include <vector>

namespace tevrin {

struct EditSnapshot {
    Sav sav;
    CheatState cheats; // the boxes as ticked
    Hand hand;

    friend bool operator==(const EditSnapshot&, const EditSnapshot&) = default;
};

struct EditStep {
    EditSnapshot before;
    EditSnapshot after;
};

struct EditHistory {
    bool started = false;  // a save was opened: its state is recorded
    EditSnapshot recorded; // the state after the last step, or at the start
    std::vector<EditStep> steps;
    std::size_t done = 0; // steps [0, done) are done; [done, size) can be redone
};

// The oldest steps are dropped beyond this many.
inline constexpr std::size_t kMaxEditSteps = 1000;

// Forgets every step: `now` is where undo stops.
void restartHistory(EditHistory& history, const EditSnapshot& now);

// A step from the recorded state to `now`, when they differ (the steps that
// could be redone are dropped). False when nothing changed or nothing started.
bool recordStep(EditHistory& history, const EditSnapshot& now);

// The step undone or redone, nullptr when there is none; `recorded` becomes
// the state to restore.
const EditStep* undoStep(EditHistory& history);
const EditStep* redoStep(EditHistory& history);

// The differences from `from` to `to` in the player's words, in the order of
// the record, then the cheats, the hand and the spare slots: "Conrad: health
// 34 → 120", "Hand: (empty) → Salve", "Spare slot 3: Salve → (empty)". UTF-8.
std::vector<std::string> changeTexts(const EditSnapshot& from, const EditSnapshot& to, SaveEdition edition,
                                     const ItemCatalogue& catalogue);

// A step's name on the help line: its first change, and how many more there are.
std::string stepName(const EditSnapshot& from, const EditSnapshot& to, SaveEdition edition,
                     const ItemCatalogue& catalogue);

} // namespace tevrin
