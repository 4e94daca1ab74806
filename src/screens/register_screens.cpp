#include "screens/map_screen.h"
#include "screens/screen_hooks.h"
#include "ui/app.h"

namespace tevrin {

void registerScreenPasses(App& app) {
    app.screenPasses[screenIndex(Screen::Map)] = &runMapPass;
    app.screenPasses[screenIndex(Screen::MapHelp)] = &runMapHelpPass;
}

} // namespace tevrin
