#include "screens/front/new_game.h"

#include "gamedata/cp1252.h"
#include "gamedata/embedded_resources.h"
#include "save/file_io.h"
#include "save/save_set.h"
#include "screens/common/navigation.h"
#include "screens/front/failure_report.h"
#include "screens/front/open_folder.h"
#include "screens/front/welcome_screen.h"
#include "ui/app.h"
#include "ui/input.h"
#include "ui/input_pump.h"
#include "ui/prompts.h"

#include <filesystem>
#include <string>

namespace tevrin {

namespace {

constexpr std::size_t kGameNameChars = 39; // what a save's description holds

constexpr int kFolderLineY = 174; // between the caption and the field
constexpr int kFolderWidth = 400;

// The name prompt says why no game was made; a click goes back to the menu.
void reportNewGameFailure(App& app, std::string_view reason) {
    reportFailure(app, "No new game was created:", reason, "Click to go back to the menu.");
    if (app.platform.windowOpen()) returnToWelcomeScreen(app);
}

// Where the new game goes: the game folder; when no game was found, the last
// folder the welcome screen named (the shell's current folder rather than the
// program's own), and the prompt names it.
std::filesystem::path newGameFolder(const App& app) {
    return app.foldersWithoutSaves.empty() ? app.gameFolder : app.foldersWithoutSaves.back();
}

// "/usr/games/lol: the folder is read-only", in the code page the panel draws.
std::string folderFailure(const App& app, const std::filesystem::path& folder, const FileError& error) {
    return utf8ToCp1252(fittedFolder(app.canvas, folder, kFolderWidth / 2) + ": " + reasonText(error));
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
    const std::filesystem::path folder = newGameFolder(app);
    const bool inGameFolder = folder == app.gameFolder;
    drawLinePanel(app, "Enter a name for this new game:");
    if (!app.foldersWithoutSaves.empty())
        drawCentredShadowUtf8(app.canvas, Font::Normal,
                              "It goes into " + fittedFolder(app.canvas, folder, kFolderWidth), 320, kFolderLineY,
                              TextColour::White);
    const std::optional<int> slot = newGameSlot(folder, inGameFolder ? app.saveList : buildSaveList(folder));
    if (!slot) {
        reportNewGameFailure(app, "All 1000 save slots, 000 to 999, are taken.");
        return;
    }
    const auto bytes = findResource(templateResource(templateEdition));
    if (!bytes) {
        reportNewGameFailure(app, "The new-game template is missing.");
        return;
    }
    if (const WriteResult written = writeNewGameTemplate(folder, *slot, *bytes); !written.ok()) {
        reportNewGameFailure(app, folderFailure(app, folder, written.error()));
        return;
    }
    markChanged(app);
    const std::string name = readLine(
        app, {kLineFieldX, kLineFieldY, kLineFieldRight, kGameNameChars, kWhite, kBlack, kLineFieldX, kLineNoteY});
    // An empty name, or the window closed or asked to close, cancels the new
    // game and ends the program -- asking first, over the menu, when items
    // outside any save would be lost.
    if (!app.platform.windowOpen() || app.input.closeRequested || name.empty()) {
        cancelNewGame(folder, *slot);
        app.input.closeRequested = false;
        requestClose(app);
        if (app.input.closeRequested) returnToWelcomeScreen(app);
        return;
    }
    if (const FileResult finished = finishNewGame(folder, *slot, name); !finished.ok()) {
        cancelNewGame(folder, *slot);
        reportNewGameFailure(app, folderFailure(app, folder, finished.error()));
        return;
    }
    if (!inGameFolder) { // the folder of the new game becomes the game folder
        switchGameFolder(app, folder);
        openSaveNamed(app, slotFileName(*slot, ".DAT"));
        return;
    }
    app.saveList.push_back(saveListEntry(*slot, name));
    openSaveEntry(app, static_cast<int>(app.saveList.size()) - 1);
}

} // namespace tevrin
