/*
 * Shows the error panel for a save of unknown edition, or for a repair that failed, and answers
 * it. Repair moves to the edition question and Quit asks to close. Each pass tries the answer keys
 * first and falls back to the two hotspots.
 */
#include "screens/front/error_panel.h"

#include "screens/common/navigation.h"
#include "ui/app.h"
#include "ui/hotspot.h"
#include "ui/input_pump.h"
#include "ui/prompts.h"

#include <array>

namespace tevrin {

namespace {

// The screen is switched before the question is drawn, so the passes that follow answer the repair
// question instead of this panel.
void clickRepair(App& app, int) {
    app.screen = Screen::EditionRepair;
    drawEditionQuestion(app);
}

void clickQuit(App& app, int) {
    requestClose(app); // asks first when items in hand would be lost
}

constexpr std::array<Hotspot, 2> kErrorHotspots = {{
    {"REPAIR", kQuestionLeftButton, 0, nullptr, clickRepair},
    {"QUIT", kQuestionRightButton, 0, nullptr, clickQuit},
}};

} // namespace

void showErrorPanel(App& app, std::string_view repairFailure) {
    app.screen = Screen::ErrorPanel;
    // An empty failure text means the panel follows a save whose edition could not be told.
    // Otherwise the text says why the repair failed.
    if (repairFailure.empty()) {
        drawQuestionPanel(app.canvas, "Error: the savefile", "format is unknown", "(not Disk nor CD)", "Repair",
                          "Quit");
    } else {
        drawQuestionPanel(app.canvas, "Error: the repair failed", repairFailure, "", "Repair", "Quit");
    }
    markChanged(app);
    setPointer(app, 0);
}

void runErrorPanelPass(App& app) {
    if (!answerQuestionByKey(app, kErrorHotspots[0], kErrorHotspots[1])) runHotspotChain(app, kErrorHotspots);
}

} // namespace tevrin
