#pragma once
// Opening a file or a web address with the desktop's own program for it.

#include <string>
#include <sys/types.h>
#include <vector>

namespace tevrin {

// Starts `xdg-open pathOrUrl` with an argument vector (never a shell) and does
// not wait; the child's id is added to `children`. False when it cannot start.
bool openWithXdg(const std::string& pathOrUrl, std::vector<pid_t>& children);

// Collects the children that have ended, without waiting for the others.
void reapChildren(std::vector<pid_t>& children);

} // namespace tevrin
