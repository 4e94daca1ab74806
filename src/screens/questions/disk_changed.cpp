/*
 * Shows the question about a save file that changed on disk and acts on the answer.
 * askAboutDiskChange records the AfterSave target and the origin, then lists the changes as
 * Overwrite would make them over the newer file, using changesOverNewerFile. runDiskChangedPass
 * routes key answers, list scrolling and the three hotspots. Reload reads the file back into the
 * session and returns to the board. Overwrite passes question->then to writeChanges, which can
 * bring this question back with a reason.
 */
#include "screens/questions/disk_changed.h"

#include "save/save_layout.h"
#include "save/save_set.h"
#include "save/save_writer.h"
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

namespace tevrin {

namespace {

// The newer file replaces this session's record; the hand and the spare slots stay.
void clickReload(App& app, int) {
    SaveSession& session = app.edit.session;
    // The name is copied because openSave is handed the session to fill.
    const std::string fileName = session.fileName;
    const FileResult opened = openSave(app.gameFolder, fileName, session, app.editionInUse);
    // The origin is forced to Board, so the result goes on the board's help line even when the
    // question was asked over the map.
    app.question->origin = QuestionOrigin::Board;
    // The history restarts only after a successful read.
    if (opened.ok()) restartHistory(app.history, snapshotOf(app));
    returnFromQuestion(app);
    const std::string shown = shownFileName(fileName);
    showMessage(app, opened.ok() ? "Reloaded \"" + shown + "\" from disk: this session's changes were dropped"
                                 : "Could not reload " + shown + ": " + reasonAbout(opened.error(), shown));
}

void clickOverwrite(App& app, int) {
    writeChanges(app, app.question->then);
}

constexpr Hotspot kDiskHotspots[] = {
    {"RELOAD", kThreeButtons[0], 0, nullptr, clickReload},
    {"OVERWRITE", kThreeButtons[1], 0, nullptr, clickOverwrite},
    {"GO BACK", kThreeButtons[2], 0, nullptr, clickGoBack},
};

// The changes as Overwrite would make them to the file as it is now: its own
// values before the arrows. When it cannot take them, the changes from the
// file as it was read, and `refusal` says why Overwrite will not write.
std::vector<std::string> changesOverNewerFile(const App& app, std::string& refusal) {
    const SaveSession& session = app.edit.session;
    const std::filesystem::path path = app.gameFolder / session.fileName;
    const auto newer = readWholeFile(path);
    // If the newer file cannot be read or nothing was written yet, the list falls back to the
    // changes since the file was read.
    if (!newer.ok() || !session.written) return unsavedChanges(app);
    const FieldLayout layout = layoutOf(session);
    // The result is either a FileError that says why the newer file cannot take the changes or the
    // unpacked newer save.
    auto overwritable = overwritableSave(*newer, path, session.written, session.sav, layout, readLengthOf(session));
    if (const auto* refused = std::get_if<FileError>(&overwritable)) {
        refusal = "Overwrite cannot write: " + reasonText(*refused);
        return unsavedChanges(app);
    }
    const SaveBuffer& newerSave = std::get<UnpackedSave>(overwritable).bytes;
    SaveBuffer merged = newerSave;
    // Only the fields that differ between the written record and the current one are encoded into
    // a copy of the newer bytes.
    encodeChanges(merged, *session.written, session.sav, layout);
    EditSnapshot now = snapshotOf(app);
    EditSnapshot before = now;
    before.sav = decodeSave(newerSave, layout);
    // On the before side the cheats are shown as the executable holds them.
    before.cheats = app.options.onDisk;
    now.sav = decodeSave(merged, layout);
    return changeTexts(before, now, session.edition, app.catalogue);
}

} // namespace

void askAboutDiskChange(App& app, AfterSave then, std::string_view note) {
    const std::string fileName = shownFileName(app.edit.session.fileName);
    app.question->then = then;
    app.question->origin = questionOrigin(app);
    // The change list starts unscrolled.
    app.question->top = 0;
    std::string refusal;
    std::vector<std::string> changes = changesOverNewerFile(app, refusal);
    app.question->lines = {"Reload: read the newer file; the changes below are lost.",
                           "Overwrite: write only the changes below over the newer file."};
    for (std::string& line : changes) app.question->lines.push_back("  " + std::move(line));
    app.screen = Screen::DiskChanged;
    drawChangePanel(app, {"\"" + fileName + "\" changed on disk since it was read",
                          "Reload it, or overwrite it with your changes?",
                          {"Reload", "Overwrite", "Go back"},
                          kThreeButtons});
    // A note from a failed save takes the place of Overwrite's refusal.
    drawChangePanelNote(app, note.empty() ? refusal : std::string(note));
    setPointer(app, 0);
}

void runDiskChangedPass(App& app) {
    // A key "yes" means Overwrite and a key "no" means Go back, so Reload can only be clicked.
    if (answerQuestionByKey(app, kDiskHotspots[1], kDiskHotspots[2]) || scrollChangeList(app)) return;
    runHotspotChain(app, kDiskHotspots);
}

} // namespace tevrin
