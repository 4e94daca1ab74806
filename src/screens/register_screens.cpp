#include "screens/party_board.h"
#include "screens/screen_hooks.h"
#include "ui/app.h"
#include "ui/dump_chord.h"

namespace tevrin {

void registerScreenPasses(App& app) {
    app.screenPasses[screenIndex(Screen::Board)] = &runBoardPass;
    app.screenPasses[screenIndex(Screen::SaveConfirm)] = &runSaveConfirmPass;
    app.onDumpChord = &writeDumpAndOpen;
}

} // namespace tevrin
