#include "screens/map_screen.h"
#include "screens/screen_hooks.h"
#include "ui/app.h"
#include "ui/edition_question.h"
#include "ui/error_panel.h"
#include "ui/save_chooser.h"
#include "ui/welcome_screen.h"

namespace tevrin {

void registerScreenPasses(App& app) {
    // Front screens.
    app.enterStartScreen = &enterWelcomeScreen;
    app.screenPasses[screenIndex(Screen::Welcome)] = &runWelcomePass;
    app.screenPasses[screenIndex(Screen::Chooser)] = &runChooserPass;
    app.screenPasses[screenIndex(Screen::ErrorPanel)] = &runErrorPanelPass;
    app.screenPasses[screenIndex(Screen::EditionNewGame)] = &runNewGameEditionPass;
    app.screenPasses[screenIndex(Screen::EditionRepair)] = &runRepairEditionPass;
    // Map screen.
    app.screenPasses[screenIndex(Screen::Map)] = &runMapPass;
    app.screenPasses[screenIndex(Screen::MapHelp)] = &runMapHelpPass;
}

} // namespace tevrin
