#include "screens/screen_hooks.h"

namespace tevrin {

void registerScreenPasses(App&) {
    // Each screen registers its pass function here, e.g.
    // app.screenPasses[screenIndex(Screen::Board)] = &runBoardPass;
}

} // namespace tevrin
