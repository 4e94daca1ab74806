/*
 * Asks whether the game is the Disk or the CD edition, for two cases: a new game, where the answer
 * makes the game from that template, and a repair, where it rewrites the current save entry's
 * edition and reopens it. Each pass handles Enter and Escape first; otherwise it runs the two
 * buttons' hotspots, whose argument carries the edition.
 */
#include "screens/front/edition_question.h"

#include "save/save_set.h"
#include "screens/common/navigation.h"
#include "ui/app.h"
#include "ui/hotspot.h"
#include "ui/prompts.h"

#include <array>

namespace tevrin {

namespace {

// The editions are ints so they fit a hotspot's int argument and can be cast back in the answer
// functions.
constexpr int kDisk = static_cast<int>(SaveEdition::Disk);
constexpr int kCd = static_cast<int>(SaveEdition::CD);

void answerNewGame(App& app, int edition) {
    createNewGame(app, static_cast<SaveEdition>(edition));
}

void answerRepair(App& app, int edition) {
    // The entry being repaired is app.currentEntry, which must index saveList.
    const SaveListEntry& entry = app.saveList[static_cast<std::size_t>(app.currentEntry)];
    const WriteResult written = repairEdition(app.gameFolder, entry.fileName, static_cast<SaveEdition>(edition));
    // A failed write goes back to the error panel with its reason; a success opens the same entry
    // again.
    if (!written.ok()) {
        showErrorPanel(app, reasonText(written.error()));
        return;
    }
    openSaveEntry(app, app.currentEntry);
}

constexpr std::array<Hotspot, 2> kNewGameHotspots = {{
    {"DISK", kQuestionLeftButton, kDisk, nullptr, answerNewGame},
    {"CD", kQuestionRightButton, kCd, nullptr, answerNewGame},
}};

constexpr std::array<Hotspot, 2> kRepairHotspots = {{
    {"DISK", kQuestionLeftButton, kDisk, nullptr, answerRepair},
    {"CD", kQuestionRightButton, kCd, nullptr, answerRepair},
}};

} // namespace

void drawEditionQuestion(App& app) {
    drawQuestionPanel(app.canvas, "What version of", "Lands of Lore", "are you using?", "Disk", "CD");
    markChanged(app);
}

// Enter answers with the left button ("Disk"); Escape cancels: a new game
// goes back to the menu with nothing made, a repair back to the error panel
// with the file untouched.
void runNewGameEditionPass(App& app) {
    switch (takeKeyAnswer(app)) {
    case KeyAnswer::Yes:
        answerNewGame(app, kNewGameHotspots[0].arg);
        return;
    case KeyAnswer::No:
        returnToWelcomeScreen(app);
        return;
    case KeyAnswer::None:
        runHotspotChain(app, kNewGameHotspots);
        return;
    }
}

void runRepairEditionPass(App& app) {
    switch (takeKeyAnswer(app)) {
    case KeyAnswer::Yes:
        answerRepair(app, kRepairHotspots[0].arg);
        return;
    case KeyAnswer::No:
        showErrorPanel(app, "");
        return;
    case KeyAnswer::None:
        runHotspotChain(app, kRepairHotspots);
        return;
    }
}

} // namespace tevrin
