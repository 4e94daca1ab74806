/*
 * Wires the screens into the App. Each Screen value gets the pass function the event loop runs
 * while that screen is up, and the dump-chord, close and help-text hooks point at their handlers.
 */
#include "screens/register_screens.h"

#include "screens/about/about_input.h"
#include "screens/board/board_hotspots.h"
#include "screens/common/dump_chord.h"
#include "screens/common/help_texts.h"
#include "screens/common/navigation.h"
#include "screens/front/edition_question.h"
#include "screens/front/error_panel.h"
#include "screens/front/save_chooser.h"
#include "screens/front/welcome_screen.h"
#include "screens/map/map_screen.h"
#include "screens/questions/close_question.h"
#include "screens/questions/disk_changed.h"
#include "screens/questions/save_confirmation.h"
#include "ui/app.h"
#include "ui/help_line.h"

namespace tevrin {

namespace {

// The dump chord's word, where the screen has room for it: the board's help
// line, the map's note.
void dumpChord(App& app) {
    const std::string report = writeDumpAndOpen(app);
    // An empty report means there is nothing to tell.
    if (report.empty()) return;
    // On any screen other than the board or the map, the report is not shown.
    if (app.screen == Screen::Board)
        showMessage(app, report);
    else if (app.screen == Screen::Map)
        showMapNote(app, report);
}

} // namespace

// Every pass must be registered before the first screen is entered, because the loop looks up
// app.screen in this table.
void registerScreenPasses(App& app) {
    // Front screens.
    app.screenPasses[screenIndex(Screen::Welcome)] = &runWelcomePass;
    app.screenPasses[screenIndex(Screen::Chooser)] = &runChooserPass;
    app.screenPasses[screenIndex(Screen::ErrorPanel)] = &runErrorPanelPass;
    app.screenPasses[screenIndex(Screen::EditionNewGame)] = &runNewGameEditionPass;
    app.screenPasses[screenIndex(Screen::EditionRepair)] = &runRepairEditionPass;
    // Editor screens.
    app.screenPasses[screenIndex(Screen::Board)] = &runBoardPass;
    app.screenPasses[screenIndex(Screen::SaveConfirm)] = &runSaveConfirmPass;
    app.screenPasses[screenIndex(Screen::Map)] = &runMapPass;
    app.screenPasses[screenIndex(Screen::MapHelp)] = &runMapHelpPass;
    app.screenPasses[screenIndex(Screen::About)] = &runAboutPass;
    app.screenPasses[screenIndex(Screen::UnsavedQuestion)] = &runUnsavedQuestionPass;
    app.screenPasses[screenIndex(Screen::DiskChanged)] = &runDiskChangedPass;
    app.onDumpChord = &dumpChord;
    // The close hooks come from the unsaved-changes question: mayCloseNow says whether anything
    // would be lost, and askBeforeClosing either closes or asks.
    app.mayCloseNow = &mayCloseNow;
    app.onCloseRequest = &askBeforeClosing;
    app.helpTextOf = &helpText;
}

} // namespace tevrin
