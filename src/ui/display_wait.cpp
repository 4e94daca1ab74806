#include "ui/display_wait.h"

#include <SDL.h>
#include <SDL_syswm.h>

#ifdef SDL_VIDEO_DRIVER_X11
#include <poll.h>
#endif
#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace tevrin {

int x11ConnectionOf([[maybe_unused]] SDL_Window* window) {
#ifdef SDL_VIDEO_DRIVER_X11
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(window, &info) == SDL_TRUE && info.subsystem == SDL_SYSWM_X11)
        return ConnectionNumber(info.info.x11.display);
#endif
    return -1;
}

void waitForDisplay([[maybe_unused]] int x11Connection, int timeoutMs) {
#ifdef SDL_VIDEO_DRIVER_X11
    if (x11Connection >= 0) {
        pollfd connection{x11Connection, POLLIN, 0};
        ::poll(&connection, 1, timeoutMs);
        return;
    }
#endif
#ifdef __EMSCRIPTEN__
    // The page's events arrive only while the program yields to the browser:
    // it sleeps a frame at most, then polls again (SDL's own wait would wake
    // every millisecond).
    constexpr int kFrameMs = 16;
    emscripten_sleep(static_cast<unsigned>(timeoutMs < 0 || timeoutMs > kFrameMs ? kFrameMs : timeoutMs));
    return;
#endif
    SDL_WaitEventTimeout(nullptr, timeoutMs);
}

} // namespace tevrin
