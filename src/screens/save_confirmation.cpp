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
    app.hoveredHotspot.clear();
    showHelpText(app, text);
}

void confirmSave(App& app, int) {
    setPointer(app, kBusyIcon);
    pause(app, kSavingPauseMs);
    const FileResult result = saveCurrentGame(app.gameFolder, app.session, app.options);
    app.screen = Screen::Board;
    redrawBoard(app);
    if (!result.ok) showMessage(app, "Could not save " + slotFileName(app.session.slot, ".DAT") + ": " + result.error);
    setPointer(app, 0);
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

void openSaveConfirmation(App& app) {
    app.screen = Screen::SaveConfirm;
    const std::string fileName = "\"" + slotFileName(app.session.slot, ".DAT") + "\"  ?";
    drawQuestionPanel(app.canvas, "Do you confirm you want", "to save your changes to", fileName, "Yes", "No");
    present(app);
}

void runSaveConfirmPass(App& app) {
    runHotspotChain(app, kQuestionHotspots);
}

} // namespace tevrin
