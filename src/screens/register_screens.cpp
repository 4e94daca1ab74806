#include "screens/about_viewer.h"
#include "screens/close_question.h"
#include "screens/disk_changed.h"
#include "screens/dump_chord.h"
#include "screens/edition_question.h"
#include "screens/error_panel.h"
#include "screens/help_texts.h"
#include "screens/map_screen.h"
#include "screens/party_board.h"
#include "screens/save_chooser.h"
#include "screens/screen_hooks.h"
#include "screens/welcome_screen.h"
#include "ui/app.h"

namespace tevrin {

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
    app.onDumpChord = &writeDumpAndOpen;
    app.mayCloseNow = &mayCloseNow;
    app.onCloseRequest = &askBeforeClosing;
    app.helpTextOf = &helpText;
}

} // namespace tevrin
