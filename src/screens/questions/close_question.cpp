/*
 * Asks before the window closes or another save opens, when edits are unwritten or items sit in
 * the hand or the spare slots, and carries out the answer. showUnsavedQuestion fills app.question
 * with the change lines, the AfterSave target and the screen it was asked over, then draws one of
 * two panels. runUnsavedQuestionPass chooses each pass between the Save/Discard/Go back buttons
 * and the Close/Go back buttons, depending on whether edits remain. "Save" goes through
 * saveUnlessChangedOnDisk with question->then, and openAfterQuestion later reads question->then
 * and question->dropped to open the chooser or the dropped file.
 */
#include "screens/questions/close_question.h"

#include "gamedata/cp1252.h"
#include "save/file_io.h"
#include "save/odl.h"
#include "save/save_set.h"
#include "screens/common/navigation.h"
#include "screens/common/question_state.h"
#include "screens/questions/change_panel.h"
#include "screens/questions/save_confirmation.h"
#include "ui/app.h"
#include "ui/edit_history.h"
#include "ui/edit_steps.h"
#include "ui/help_line.h"
#include "ui/hotspot.h"
#include "ui/prompts.h"

#include <string>
#include <vector>

namespace tevrin {

namespace {

bool handHoldsItems(const App& app) {
    return app.edit.hand.item != 0 || spareItemCount(app) > 0;
}

std::string itemName(const App& app, ItemCode code) {
    // Codes past kLastCatalogueCode would index beyond the catalogue, so such a code is named by
    // its number instead.
    if (code > kLastCatalogueCode) return "illegal object " + std::to_string(code);
    return cp1252ToUtf8(app.catalogue[code].name);
}

// The items no save holds, one line each: "In hand: Salve", "Spare slot 3: Dagger".
std::vector<std::string> handItemLines(const App& app) {
    std::vector<std::string> lines;
    if (app.edit.hand.item != 0) lines.push_back("In hand: " + itemName(app, app.edit.hand.item));
    for (int row = 0; row < kSpareRows; ++row)
        for (int column = 0; column < kSpareColumns; ++column)
            if (const ItemCode code = app.edit.hand.spares[row][column]; code != 0)
                lines.push_back("Spare slot " + std::to_string(row * kSpareColumns + column + 1) + ": " +
                                itemName(app, code));
    return lines;
}

// The record and the cheats as they were last read or written.
void discardEdits(App& app) {
    SaveSession& session = app.edit.session;
    // Without a written record the edited record stays as it is, and only the cheats go back to
    // their on-disk values.
    if (session.written) session.sav = *session.written;
    app.options.invincible = app.options.onDisk.invincible;
    app.options.infinimagi = app.options.onDisk.infinimagi;
    // The history restarts from the restored state, so undo cannot bring the discarded edits back.
    restartHistory(app.history, snapshotOf(app));
}

bool withEdits(const App& app, int) {
    return hasUnsavedChanges(app);
}

bool withoutEdits(const App& app, int) {
    return !hasUnsavedChanges(app);
}

void clickSaveFirst(App& app, int) {
    saveUnlessChangedOnDisk(app, app.question->then);
}

void clickDiscard(App& app, int) {
    // The window is closing, so nothing is restored before it goes.
    if (app.question->then == AfterSave::CloseWindow) {
        app.platform.closeWindow();
        return;
    }
    discardEdits(app);
    openAfterQuestion(app);
}

// With edits: "Save", "Discard", "Go back"; with only items in hand: "Close", "Go back".
constexpr Hotspot kUnsavedHotspots[] = {
    {"SAVE", kThreeButtons[0], 0, withEdits, clickSaveFirst},
    {"DISCARD", kThreeButtons[1], 0, withEdits, clickDiscard},
    {"GO BACK", kThreeButtons[2], 0, withEdits, clickGoBack},
    {"CLOSE", kQuestionLeftButton, 0, withoutEdits, clickDiscard},
    {"GO BACK", kQuestionRightButton, 0, withoutEdits, clickGoBack},
};

void showUnsavedQuestion(App& app, AfterSave then) {
    *app.question = {unsavedChanges(app), 0, then, questionOrigin(app)};
    app.screen = Screen::UnsavedQuestion;
    const bool closing = then == AfterSave::CloseWindow;
    // An empty change list means the question is up only for items outside the save, so it offers
    // only Close or Go back.
    if (app.question->lines.empty()) {
        app.question->lines = handItemLines(app);
        drawChangePanel(app, {"Items that no save holds", "Close anyway?", {"Close", "Go back"}, kQuestionButtons});
    } else {
        drawChangePanel(app, {"Unsaved changes to \"" + shownFileName(app.edit.session.fileName) + "\"",
                              closing ? "Save them before closing?" : "Save them before opening another save?",
                              {"Save", "Discard", "Go back"},
                              kThreeButtons});
    }
    const std::string items = handItemsSubject(app.edit.hand.item != 0, spareItemCount(app));
    // The loss note appears only when closing, even if the hand holds items while another save is
    // opened.
    if (closing && !items.empty()) drawChangePanelNote(app, items + " will be lost");
    setPointer(app, 0);
}

} // namespace

bool mayCloseNow(const App& app) {
    return !hasUnsavedChanges(app) && !handHoldsItems(app);
}

void askBeforeClosing(App& app) {
    if (mayCloseNow(app)) {
        app.platform.closeWindow();
        return;
    }
    // A second close request while the close question is already up is ignored, so the panel is
    // not redrawn and its list keeps its scroll.
    if (app.screen == Screen::UnsavedQuestion && app.question->then == AfterSave::CloseWindow) return;
    showUnsavedQuestion(app, AfterSave::CloseWindow);
}

void openDroppedFromEditor(App& app, const std::filesystem::path& dropped) {
    if (const std::string refusal = droppedRefusal(dropped); !refusal.empty()) {
        if (app.screen == Screen::Map)
            showMapNote(app, refusal);
        else
            showMessage(app, refusal);
        return;
    }
    if (hasUnsavedChanges(app)) {
        showUnsavedQuestion(app, AfterSave::OpenDropped);
        // The path is stored after showUnsavedQuestion because that call replaces the whole
        // question state.
        app.question->dropped = utf8Of(dropped);
        return;
    }
    setPointerToHand(app);
    openDropped(app, dropped);
}

void openAnotherSave(App& app) {
    if (hasUnsavedChanges(app)) {
        showUnsavedQuestion(app, AfterSave::OpenChooser);
        return;
    }
    showSaveChooser(app);
}

void openAfterQuestion(App& app) {
    // Any target other than OpenDropped leads to the chooser.
    if (app.question->then != AfterSave::OpenDropped) {
        showSaveChooser(app);
        return;
    }
    setPointerToHand(app);
    openDropped(app, pathFromUtf8(app.question->dropped));
}

void showSaveChooser(App& app) {
    // The list is rebuilt, so files written since the last build are shown.
    app.saveList = buildSaveList(app.gameFolder, app.scummvmFolders);
    enterChooser(app);
    setPointerToHand(app);
}

void runUnsavedQuestionPass(App& app) {
    const bool edits = hasUnsavedChanges(app);
    // Entries 0 and 2 are Save and Go back; entries 3 and 4 are Close and Go back. The choice is
    // made each pass from whether edits remain.
    const Hotspot& yes = kUnsavedHotspots[edits ? 0 : 3];
    const Hotspot& no = kUnsavedHotspots[edits ? 2 : 4];
    // A key answer or a scroll of the list uses up the pass before the hotspots are tried.
    if (answerQuestionByKey(app, yes, no) || scrollChangeList(app)) return;
    runHotspotChain(app, kUnsavedHotspots);
}

} // namespace tevrin
