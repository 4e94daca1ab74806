/*
 * Keeps undo and redo as a list of before-and-after snapshots with a cursor. Steps below done can
 * be undone one at a time, and those from done upward can be redone. recordStep drops anything
 * redoable before it adds a step, and restartHistory empties the list. The same snapshots feed
 * changeTexts, which puts each difference in words, and stepName, which shortens that list to one
 * line.
 */
#include "ui/edit_history.h"

#include "gamedata/cp1252.h"
#include "save/odl.h"
#include "save/record_changes.h"

#include <algorithm>

namespace tevrin {

namespace {

std::string itemWords(ItemCode code, const ItemCatalogue& catalogue) {
    // Code 0 is an empty place, and codes past kLastCatalogueCode have no catalogue entry, so they
    // are named by number.
    if (code == 0) return "(empty)";
    if (code > kLastCatalogueCode) return "illegal object " + std::to_string(code);
    return cp1252ToUtf8(catalogue[code].name);
}

void addItemChange(std::vector<std::string>& texts, const std::string& place, ItemCode before, ItemCode after,
                   const ItemCatalogue& catalogue) {
    if (before == after) return;
    texts.push_back(place + ": " + itemWords(before, catalogue) + " \u2192 " + itemWords(after, catalogue));
}

// Only the two cheat fields are set, so both options values keep the same defaults everywhere
// else.
ExeOptions optionsOf(CheatState cheats) {
    ExeOptions options;
    options.invincible = cheats.invincible;
    options.infinimagi = cheats.infinimagi;
    return options;
}

} // namespace

void restartHistory(EditHistory& history, const EditSnapshot& now) {
    history.started = true;
    history.recorded = now;
    history.steps.clear();
    history.done = 0;
}

bool recordStep(EditHistory& history, const EditSnapshot& now) {
    if (!history.started || now == history.recorded) return false;
    // At kMaxEditSteps the oldest step is erased. With 1000 steps done, a new step drops step 0
    // and done stays 1000.
    history.steps.resize(history.done);
    if (history.steps.size() == kMaxEditSteps) history.steps.erase(history.steps.begin());
    history.steps.push_back({history.recorded, now});
    history.done = history.steps.size();
    history.recorded = now;
    return true;
}

const EditStep* undoStep(EditHistory& history) {
    if (history.done == 0) return nullptr;
    // The cursor moves back before the read, so with done 3, step 2 is undone. recorded becomes
    // its before state, so the next recordStep measures from there.
    const EditStep& step = history.steps[--history.done];
    history.recorded = step.before;
    return &step;
}

const EditStep* redoStep(EditHistory& history) {
    if (history.done == history.steps.size()) return nullptr;
    const EditStep& step = history.steps[history.done++];
    history.recorded = step.after;
    return &step;
}

std::vector<std::string> changeTexts(const EditSnapshot& from, const EditSnapshot& to, SaveEdition edition,
                                     const ItemCatalogue& catalogue) {
    std::vector<std::string> texts;
    for (RecordChange& change : recordChanges(from.sav, to.sav, edition, catalogue))
        texts.push_back(std::move(change.text));
    for (RecordChange& change : cheatChanges(optionsOf(from.cheats), optionsOf(to.cheats)))
        texts.push_back(std::move(change.text));
    addItemChange(texts, "Hand", from.hand.item, to.hand.item, catalogue);
    for (int row = 0; row < kSpareRows; ++row)
        for (int column = 0; column < kSpareColumns; ++column)
            addItemChange(texts, "Spare slot " + std::to_string(row * kSpareColumns + column + 1),
                          from.hand.spares[row][column], to.hand.spares[row][column], catalogue);
    return texts;
}

std::string stepName(const EditSnapshot& from, const EditSnapshot& to, SaveEdition edition,
                     const ItemCatalogue& catalogue) {
    const std::vector<std::string> texts = changeTexts(from, to, edition, catalogue);
    if (texts.empty()) return "";
    std::string name = texts.front();
    if (texts.size() == 2) name += " (and 1 more change)";
    // Three texts give "first (and 2 more changes)", and one text gives the first alone.
    if (texts.size() > 2) name += " (and " + std::to_string(texts.size() - 1) + " more changes)";
    return name;
}

} // namespace tevrin
