// "SAVE" on the board asks before writing: only "Yes" and "No" react while the
// question is up. A save that cannot be written says so on the help line.
#include "save/save_set.h"
#include "save/save_writer.h"
#include "screens/party_board.h"
#include "screens/screen_hooks.h"
#include "ui/event_loop.h"
#include "ui/help_line.h"
#include "ui/prompts.h"

#include <string>

namespace tevrin {

namespace {

constexpr int kSavingPauseMs = 300;

// A message of the program's own on the help line, not a hotspot's text.
void showMessage(App& app, const std::string& text) {
    // Nothing hovered: the message stays until the pointer rests on a hotspot.
    app.help.hovered.clear();
    showHelpText(app, text);
}

void confirmSave(App& app, int) {
    setPointer(app, kBusyIcon);
    pause(app, kSavingPauseMs);
    const SaveResult result = saveCurrentGame(app.gameFolder, app.edit.session, app.options);
    // The next save compares with what the file now holds, so an edit undone
    // after this save is written back too.
    if (result.save.ok) app.edit.session.written = app.edit.session.sav;
    app.screen = Screen::Board;
    redrawBoard(app);
    if (const std::string report = saveReport(result, app.edit.session); !report.empty()) showMessage(app, report);
    setPointerToHand(app);
}

void declineSave(App& app, int) {
    app.screen = Screen::Board;
    redrawBoard(app);
}

constexpr Hotspot kQuestionHotspots[] = {
    {"YES", kQuestionLeftButton, 0, nullptr, confirmSave},
    {"NO", kQuestionRightButton, 0, nullptr, declineSave},
};

} // namespace

std::string itemsOutsideSaveNote(bool itemInHand, int spareItems) {
    const std::string spares = std::to_string(spareItems) + (spareItems == 1 ? " spare item" : " spare items");
    if (itemInHand && spareItems > 0) return "The item in hand and " + spares + " are not part of the save";
    if (itemInHand) return "The item in hand is not part of the save";
    if (spareItems > 0) return spares + (spareItems == 1 ? " is" : " are") + " not part of the save";
    return "";
}

void openSaveConfirmation(App& app) {
    app.screen = Screen::SaveConfirm;
    std::string fileName = "\""; // built front to back: see the text dump's object list
    fileName += app.edit.session.fileName;
    fileName += "\"  ?";
    drawQuestionPanel(app.canvas, "Do you confirm you want", "to save your changes to", fileName, "Yes", "No");
    int spareItems = 0;
    for (const auto& row : app.edit.hand.spares)
        for (ItemCode code : row) spareItems += code != 0 ? 1 : 0;
    const std::string note = itemsOutsideSaveNote(app.edit.hand.item != 0, spareItems);
    if (!note.empty()) {
        drawBevelPanel(app.canvas, kSaveNotePanel.x1, kSaveNotePanel.y1, kSaveNotePanel.x2 - kSaveNotePanel.x1,
                       kSaveNotePanel.y2 - kSaveNotePanel.y1, PanelPalette::Red);
        drawCentredShadowText(app.canvas, note, 320, kSaveNotePanel.y1 + 8, TextColour::Gold);
    }
    markChanged(app);
}

void runSaveConfirmPass(App& app) {
    if (answerQuestionByKey(app, kQuestionHotspots[0], kQuestionHotspots[1])) return;
    runHotspotChain(app, kQuestionHotspots);
}

} // namespace tevrin
