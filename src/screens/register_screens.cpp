#include "screens/screen_hooks.h"
#include "ui/app.h"

namespace tevrin {

void registerScreenPasses(App& app) {
    // Each screen registers its pass function here, e.g.
    // app.screenPasses[screenIndex(Screen::Board)] = &runBoardPass;
    (void)app;
}

} // namespace tevrin
