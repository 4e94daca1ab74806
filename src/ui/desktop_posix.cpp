// Built everywhere but Windows and the browser; desktop_windows.cpp and
// desktop_web.cpp are its twins there.
#if !defined(_WIN32) && !defined(__EMSCRIPTEN__)
#include "ui/desktop.h"

#include <cctype>
#include <cerrno>
#include <spawn.h>
#include <sys/wait.h>
#include <system_error>

extern char** environ;

namespace tevrin {

// `xdg-open pathOrUrl` as an argument vector.
std::string openWithDesktop(const std::string& pathOrUrl, DesktopChildren& children) {
    // Ended helpers are collected before each start, so the list does not grow across many opens.
    reapChildren(children);
    std::string program = "xdg-open";
    std::string argument = pathOrUrl;
    // posix_spawnp takes non-const char pointers, so the name and argument are copied into local
    // strings that outlive the call. The path reaches xdg-open as one argv entry, never through a
    // shell.
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t child = 0;
    const int error = posix_spawnp(&child, "xdg-open", nullptr, nullptr, argv, environ);
    if (error == ENOENT) return "xdg-open is not installed";
    if (error != 0) {
        std::string reason = std::generic_category().message(error);
        // The first letter is lowercased so the message reads inside the sentence: "Permission
        // denied" would become "permission denied".
        if (!reason.empty()) reason[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(reason[0])));
        return "xdg-open could not be started: " + reason;
    }
    children.ids.push_back(child);
    return {};
}

void reapChildren(DesktopChildren& children) {
    std::erase_if(children.ids, [](int child) {
        int status = 0;
        return waitpid(child, &status, WNOHANG) != 0;
    });
}

} // namespace tevrin
#endif
