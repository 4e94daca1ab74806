/*
 * Starts xdg-open on a path or address without waiting, and keeps each started process id in the
 * caller's list.
 */
#include "ui/desktop.h"

#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace tevrin {

bool openWithXdg(const std::string& pathOrUrl, std::vector<pid_t>& children) {
    reapChildren(children);
    std::string program = "xdg-open";
    std::string argument = pathOrUrl;
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t child = 0;
    if (posix_spawnp(&child, "xdg-open", nullptr, nullptr, argv, environ) != 0) return false;
    children.push_back(child);
    return true;
}

void reapChildren(std::vector<pid_t>& children) {
    std::erase_if(children, [](pid_t child) {
        int status = 0;
        // With WNOHANG, waitpid returns 0 while the child still runs, and any other result removes
        // the child from the list.
        return waitpid(child, &status, WNOHANG) != 0;
    });
}

} // namespace tevrin
