#include "screens/questions/disk_changed.h"

#include "save/save_set.h"
#include "screens/common/navigation.h"
#include "screens/common/question_state.h"
#include "screens/questions/change_panel.h"
#include "screens/questions/save_confirmation.h"
#include "ui/app.h"
#include "ui/edit_history.h"
#include "ui/help_line.h"
#include "ui/prompts.h"

#include <string>

namespace tevrin {

namespace {

// The newer file replaces this session's record; the hand and the spare slots stay.
void clickReload(App& app, int) {
    SaveSession& session = app.edit.session;
    const std::string fileName = session.fileName;
    const FileResult opened = openSave(app.gameFolder, fileName, session, app.editionInUse);
    app.question->origin = QuestionOrigin::Board;
    if (opened.ok) restartHistory(app.history, snapshotOf(app));
    returnFromQuestion(app);
    showMessage(app, opened.ok ? "Reloaded \"" + fileName + "\" from disk: this session's changes were dropped"
                               : "Could not reload " + fileName + ": " + reasonAbout(opened.error, fileName));
}

void clickOverwrite(App& app, int) {
    writeChanges(app, app.question->then);
}

constexpr Hotspot kDiskHotspots[] = {
    {"RELOAD", kThreeButtons[0], 0, nullptr, clickReload},
    {"OVERWRITE", kThreeButtons[1], 0, nullptr, clickOverwrite},
    {"GO BACK", kThreeButtons[2], 0, nullptr, clickGoBack},
};

} // namespace

void askAboutDiskChange(App& app, AfterSave then) {
    const std::string fileName = app.edit.session.fileName;
    app.question->then = then;
    app.question->origin = questionOrigin(app);
    app.question->top = 0;
    app.question->lines = {"Reload: read the newer file; the changes below are lost.",
                           "Overwrite: write only the changes below over the newer file."};
    for (std::string& line : unsavedChanges(app)) app.question->lines.push_back("  " + std::move(line));
    app.screen = Screen::DiskChanged;
    drawChangePanel(app, {"\"" + fileName + "\" changed on disk since it was read",
                          "Reload it, or overwrite it with your changes?",
                          {"Reload", "Overwrite", "Go back"},
                          kThreeButtons});
    setPointer(app, 0);
}

void runDiskChangedPass(App& app) {
    if (answerQuestionByKey(app, kDiskHotspots[1], kDiskHotspots[2]) || scrollChangeList(app)) return;
    runHotspotChain(app, kDiskHotspots);
}

} // namespace tevrin
