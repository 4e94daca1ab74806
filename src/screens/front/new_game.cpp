#include "screens/front/new_game.h"

#include "gamedata/embedded_resources.h"
#include "save/save_set.h"
#include "screens/common/navigation.h"
#include "screens/front/failure_report.h"
#include "ui/app.h"
#include "ui/input.h"
#include "ui/prompts.h"

namespace tevrin {

namespace {

constexpr std::size_t kGameNameChars = 39; // what a save's description holds

// The name prompt says why no game was made; a click goes back to the menu.
void reportNewGameFailure(App& app, std::string_view reason) {
    reportFailure(app, "No new game was created:", reason, "Click to go back to the menu.");
    if (app.platform.windowOpen()) returnToWelcomeScreen(app);
}

} // namespace

TemplateChoice templateForNewGame(SaveEdition editionInUse, bool mainExePresent) {
    if (editionInUse == SaveEdition::CD) return TemplateChoice::CD;
    return mainExePresent ? TemplateChoice::Disk : TemplateChoice::AskEdition;
}

std::string_view templateResource(SaveEdition edition) {
    return edition == SaveEdition::CD ? "NEWSAVCD" : "NEWSAVDI";
}

void startNewGame(App& app) {
    switch (templateForNewGame(app.editionInUse, app.options.mainExeFound)) {
    case TemplateChoice::Disk:
        createNewGame(app, SaveEdition::Disk);
        break;
    case TemplateChoice::CD:
        createNewGame(app, SaveEdition::CD);
        break;
    case TemplateChoice::AskEdition:
        app.screen = Screen::EditionNewGame;
        drawEditionQuestion(app);
        break;
    }
}

void createNewGame(App& app, SaveEdition templateEdition) {
    drawLinePanel(app, "Enter a name for this new game:");
    const std::optional<int> slot = newGameSlot(app.gameFolder, app.saveList);
    if (!slot) {
        reportNewGameFailure(app, "All 1000 save slots, 000 to 999, are taken.");
        return;
    }
    const auto bytes = findResource(templateResource(templateEdition));
    if (!bytes) {
        reportNewGameFailure(app, "The new-game template is missing.");
        return;
    }
    if (const FileResult written = writeNewGameTemplate(app.gameFolder, *slot, *bytes); !written.ok) {
        reportNewGameFailure(app, reasonAbout(written.error, ""));
        return;
    }
    markChanged(app);
    const std::string name = readLine(
        app, {kLineFieldX, kLineFieldY, kLineFieldRight, kGameNameChars, kWhite, kBlack, kLineFieldX, kLineNoteY});
    // An empty name, or the window closed or asked to close, cancels the new
    // game and ends the program -- asking first, over the menu, when items
    // outside any save would be lost.
    if (!app.platform.windowOpen() || app.input.closeRequested || name.empty()) {
        cancelNewGame(app.gameFolder, *slot);
        app.input.closeRequested = false;
        requestClose(app);
        if (app.input.closeRequested) returnToWelcomeScreen(app);
        return;
    }
    if (const FileResult finished = finishNewGame(app.gameFolder, *slot, name); !finished.ok) {
        cancelNewGame(app.gameFolder, *slot);
        reportNewGameFailure(app, reasonAbout(finished.error, ""));
        return;
    }
    app.saveList.push_back(saveListEntry(*slot, name));
    openSaveEntry(app, static_cast<int>(app.saveList.size()) - 1);
}

} // namespace tevrin
