/*
 * Makes a new game and opens it. It chooses the template's edition and finds a free save slot. It
 * writes the embedded template into that slot before it asks for a name, so the slot is taken
 * while the player types. If the name is given and the save is finished, the new entry is added to
 * the save list and opened like any other. If the window is closed or the name is empty, the
 * written template is removed; a later failure removes it too. Each failure is reported on the
 * name panel, which waits for an acknowledgement before going back to the welcome screen.
 */
#include "screens/new_game.h"

#include "gamedata/embedded_resources.h"
#include "save/save_set.h"
#include "screens/edition_question.h"
#include "screens/open_save_flow.h"
#include "screens/welcome_screen.h"
#include "ui/app.h"
#include "ui/prompts.h"

namespace tevrin {

namespace {

constexpr int kNameX = 68;
constexpr int kNameY = 212;
constexpr int kNameRight = 574;
// The longest name readLine accepts.
constexpr std::size_t kGameNameChars = 39; // what a save's description holds

// Draws the welcome picture with the two red panels and blacks the name field, 68..574 by
// 212..239, where the name or a failure reason is written.
void drawNamePanel(App& app, std::string_view caption) {
    Canvas& canvas = app.canvas;
    canvas.selectFont(Font::Normal);
    drawWelcomePicture(canvas);
    drawBevelPanel(canvas, 47, 130, 546, 140, kPaletteRed);
    drawBevelPanel(canvas, 64, 208, 514, 35, kPaletteRed);
    canvas.fillRect(kNameX, kNameY, kNameRight, 239, kBlack);
    drawCentredShadowText(canvas, caption, 320, 140, kTextGold);
}

// Waits for a left press or Enter (or the window being closed); the press is
// the wait's own and reaches no hotspot.
void waitForAcknowledge(App& app) {
    presentChanges(app);
    while (app.platform.windowOpen()) {
        // A wait of -1 is passed; an empty result just loops, and the window is checked again.
        const auto event = nextInputEvent(app, -1);
        if (!event) continue;
        applyWaitEvent(app, *event);
        const bool leftPress = event->type == EventType::ButtonDown && event->button == MouseButton::Left;
        if (leftPress || (event->type == EventType::KeyDown && event->key == Key::Enter)) break;
    }
    // Cleared so that the Enter that acknowledged is not acted on again by the next screen.
    app.input.keyHeld = Key::None;
}

// The name prompt says why no game was made; a click goes back to the menu.
void reportNewGameFailure(App& app, std::string_view reason) {
    drawNamePanel(app, "No new game was created:");
    app.canvas.drawTextOpaque(reason, kNameX, kNameY, kWhite, kBlack);
    drawCentredShadowText(app.canvas, "Click to go back to the menu.", 320, 248, kTextGold);
    markChanged(app);
    waitForAcknowledge(app);
    // A window closed during the wait goes nowhere.
    if (app.platform.windowOpen()) returnToWelcomeScreen(app);
}

} // namespace

// Only a CD edition in use gives the CD template; any other edition gives the disk template when
// MAIN.EXE was found, and the question otherwise. For example, Disk with no MAIN.EXE gives
// AskEdition.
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
    drawNamePanel(app, "Enter a name for this new game:");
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
    // The template is written before the name is read, so the slot is held while the player types.
    if (const FileResult written = writeNewGameTemplate(app.gameFolder, *slot, *bytes); !written.ok) {
        reportNewGameFailure(app, reasonAbout(written.error, ""));
        return;
    }
    markChanged(app);
    const std::string name = readLine(app, {kNameX, kNameY, kNameRight, kGameNameChars, kWhite, kBlack});
    // An empty name is handled like a closed window: the slot's template is removed and the window
    // is closed.
    if (!app.platform.windowOpen() || name.empty()) {
        cancelNewGame(app.gameFolder, *slot);
        app.platform.closeWindow();
        return;
    }
    if (const FileResult finished = finishNewGame(app.gameFolder, *slot, name); !finished.ok) {
        // The written template is removed before the failure is shown, so the slot is left free.
        cancelNewGame(app.gameFolder, *slot);
        reportNewGameFailure(app, reasonAbout(finished.error, ""));
        return;
    }
    // The new entry goes at the end of the list, so its index is size - 1.
    app.saveList.push_back(saveListEntry(*slot, name));
    openSaveEntry(app, static_cast<int>(app.saveList.size()) - 1);
}

} // namespace tevrin
