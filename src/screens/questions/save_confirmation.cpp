// "SAVE" on the board asks before writing: the changes in the player's words,
// scrolled when long, and "Yes"/"No" under them; only those and the list's
// arrows react while the question is up. A save without changes says so and
// writes nothing. The help line says "Saved _SAVE001.DAT", or why the save
// could not be written.
#include "screens/questions/save_confirmation.h"

#include "save/save_set.h"
#include "save/save_writer.h"
#include "screens/common/navigation.h"
#include "screens/common/question_state.h"
#include "screens/questions/change_panel.h"
#include "ui/app.h"
#include "ui/edit_history.h"
#include "ui/edit_steps.h"
#include "ui/event_loop.h"
#include "ui/help_line.h"
#include "ui/hotspot.h"
#include "ui/prompts.h"

#include <string>

namespace tevrin {

namespace {

constexpr int kSavingPauseMs = 300;
constexpr const Rect& kOkButton = kThreeButtons[1]; // under the middle of the panel

// After a write the record is read back from the file: after an overwrite it
// holds the newer game with this session's changes in it.
void readBack(App& app) {
    SaveSession& session = app.edit.session;
    const std::string fileName = session.fileName;
    if (!openSave(app.gameFolder, fileName, session, app.editionInUse).ok()) {
        session.written = session.sav;
        session.onDisk = stampOfFile(app.gameFolder / fileName);
    }
    restartHistory(app.history, snapshotOf(app));
}

// The file on disk is no longer one these changes can go into: the player chooses again.
bool fileMovedOn(FileErrorKind kind) {
    return kind == FileErrorKind::ChangedMeanwhile || kind == FileErrorKind::NoLongerThisSave ||
           kind == FileErrorKind::EntryTaken;
}

void confirmSave(App& app, int) {
    saveUnlessChangedOnDisk(app, AfterSave::GoBack);
}

void declineSave(App& app, int) {
    returnFromQuestion(app);
}

constexpr Hotspot kQuestionHotspots[] = {
    {"YES", kQuestionLeftButton, 0, nullptr, confirmSave},
    {"NO", kQuestionRightButton, 0, nullptr, declineSave},
};

constexpr Hotspot kNothingHotspots[] = {
    {"OK", kOkButton, 0, nullptr, declineSave},
};

void drawNothingToSave(App& app) {
    Canvas& canvas = app.canvas;
    drawBevelPanel(canvas, kQuestionPanel, PanelPalette::Red);
    drawBevelPanel(canvas, kOkButton, PanelPalette::Red);
    drawCentredShadowText(canvas, Font::Normal, "Nothing to save", 320, 160, TextColour::Gold);
    drawCentredShadowText(canvas, Font::Normal, "OK", 318, 226, TextColour::White);
    markChanged(app);
}

} // namespace

std::string itemsOutsideSaveNote(bool itemInHand, int spareItems) {
    const std::string subject = handItemsSubject(itemInHand, spareItems);
    if (subject.empty()) return "";
    const bool one = (itemInHand ? 1 : 0) + spareItems == 1;
    return subject + (one ? " is" : " are") + " not part of the save";
}

void openSaveConfirmation(App& app) {
    *app.question = {{}, 0, AfterSave::GoBack, questionOrigin(app)};
    if (changedOnDisk(app)) {
        askAboutDiskChange(app, AfterSave::GoBack);
        return;
    }
    app.screen = Screen::SaveConfirm;
    app.question->lines = unsavedChanges(app);
    if (app.question->lines.empty()) {
        drawNothingToSave(app);
        return;
    }
    drawChangePanel(app, {"Changes to \"" + shownFileName(app.edit.session.fileName) + "\"",
                          "Do you confirm you want to save them?",
                          {"Yes", "No"},
                          kQuestionButtons});
    drawChangePanelNote(app, itemsOutsideSaveNote(app.edit.hand.item != 0, spareItemCount(app)));
}

void runSaveConfirmPass(App& app) {
    if (app.question->lines.empty()) {
        if (!answerQuestionByKey(app, kNothingHotspots[0], kNothingHotspots[0])) runHotspotChain(app, kNothingHotspots);
        return;
    }
    if (answerQuestionByKey(app, kQuestionHotspots[0], kQuestionHotspots[1]) || scrollChangeList(app)) return;
    runHotspotChain(app, kQuestionHotspots);
}

void saveUnlessChangedOnDisk(App& app, AfterSave then) {
    if (changedOnDisk(app)) {
        askAboutDiskChange(app, then);
        return;
    }
    writeChanges(app, then);
}

void writeChanges(App& app, AfterSave then) {
    setPointer(app, kBusyIcon);
    pause(app, kSavingPauseMs);
    answerSaveResult(app, then, saveCurrentGame(app.gameFolder, app.edit.session, app.options));
}

void answerSaveResult(App& app, AfterSave then, const SaveResult& result) {
    if (!result.save.ok() && fileMovedOn(result.save.error().kind)) {
        askAboutDiskChange(app, then, "Not saved: " + reasonText(result.save.error()));
        return;
    }
    if (result.save.ok()) readBack(app);
    const std::string report = saveReport(result, app.edit.session);
    if (report.empty() && then == AfterSave::CloseWindow) {
        app.platform.closeWindow();
        return;
    }
    if (report.empty() && (then == AfterSave::OpenChooser || then == AfterSave::OpenDropped)) {
        openAfterQuestion(app);
        return;
    }
    // A failure needs the board's help line; the map shows a success in its note.
    if (!report.empty() && app.question->origin == QuestionOrigin::Map) app.question->origin = QuestionOrigin::Board;
    returnFromQuestion(app);
    if (!report.empty())
        showMessage(app, report);
    else if (app.question->origin == QuestionOrigin::Map)
        showMapNote(app, "Saved " + shownFileName(app.edit.session.fileName));
    else if (app.question->origin == QuestionOrigin::Board)
        showMessage(app, "Saved " + shownFileName(app.edit.session.fileName));
}

void returnFromQuestion(App& app) {
    switch (app.question->origin) {
    case QuestionOrigin::Board:
        app.screen = Screen::Board;
        redrawBoard(app);
        break;
    case QuestionOrigin::Map:
        enterMapScreen(app);
        break;
    case QuestionOrigin::Chooser:
        enterChooser(app);
        break;
    case QuestionOrigin::Welcome:
        returnToWelcomeScreen(app);
        break;
    }
    setPointerToHand(app);
}

void clickGoBack(App& app, int) {
    returnFromQuestion(app);
}

} // namespace tevrin
