// Built for the browser only; desktop_posix.cpp and desktop_windows.cpp are its
// twins. A web address opens in a new tab; a file of the page's file system is
// offered for download by the page's script (packaging/web/tevrin-page.js).
#ifdef __EMSCRIPTEN__
#include "ui/desktop.h"

#include <emscripten.h>

#include <SDL.h>

namespace tevrin {

namespace {

// clang-format off
EM_JS(int, openInPage, (const char* pathOrUrl), {
    const target = UTF8ToString(pathOrUrl);
    if (target.startsWith("https:") || target.startsWith("http:")) {
        window.open(target, "_blank", "noopener,noreferrer");
        return 1;
    }
    if (!Module["offerFile"]) return 0;
    Module["offerFile"](target);
    return 1;
});
// clang-format on

} // namespace

std::string openWithDesktop(const std::string& pathOrUrl, DesktopChildren&) {
    return openInPage(pathOrUrl.c_str()) != 0 ? std::string() : "the page cannot offer it";
}

void reapChildren(DesktopChildren&) {}

} // namespace tevrin

// Files or a folder the page put into its file system for the program, as if
// dropped onto its window. Called by the page's script.
extern "C" EMSCRIPTEN_KEEPALIVE void tevrin_drop(const char* path) {
    SDL_Event event{};
    event.type = SDL_DROPFILE;
    event.drop.file = SDL_strdup(path);
    if (event.drop.file != nullptr && SDL_PushEvent(&event) != 1) SDL_free(event.drop.file);
}
#endif
