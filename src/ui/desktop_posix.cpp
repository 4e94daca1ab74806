// Built everywhere but Windows; desktop_windows.cpp is its twin there.
#ifndef _WIN32
#include "ui/desktop.h"

#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace tevrin {

// `xdg-open pathOrUrl` as an argument vector.
bool openWithDesktop(const std::string& pathOrUrl, DesktopChildren& children) {
    reapChildren(children);
    std::string program = "xdg-open";
    std::string argument = pathOrUrl;
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t child = 0;
    if (posix_spawnp(&child, "xdg-open", nullptr, nullptr, argv, environ) != 0) return false;
    children.ids.push_back(child);
    return true;
}

void reapChildren(DesktopChildren& children) {
    std::erase_if(children.ids, [](int child) {
        int status = 0;
        return waitpid(child, &status, WNOHANG) != 0;
    });
}

} // namespace tevrin
#endif
