#include "screens/about_viewer.h"
#include "screens/map_screen.h"
#include "screens/party_board.h"
#include "screens/screen_hooks.h"
#include "ui/app.h"
#include "ui/dump_chord.h"

namespace tevrin {

void registerScreenPasses(App& app) {
    app.screenPasses[screenIndex(Screen::Board)] = &runBoardPass;
    app.screenPasses[screenIndex(Screen::SaveConfirm)] = &runSaveConfirmPass;
    app.screenPasses[screenIndex(Screen::Map)] = &runMapPass;
    app.screenPasses[screenIndex(Screen::MapHelp)] = &runMapHelpPass;
    app.screenPasses[screenIndex(Screen::About)] = &runAboutPass;
    app.onDumpChord = &writeDumpAndOpen;
}

} // namespace tevrin
