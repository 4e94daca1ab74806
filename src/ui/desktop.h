#pragma once
// Opening a file or a web address with the desktop's own program for it: the
// shell's open action on Windows, xdg-open elsewhere. The path or address is
// handed over whole, never through a command line.

#include <string>
#include <vector>

namespace tevrin {

// The helper programs started to open something that have not ended yet
// (Windows starts none that need collecting).
struct DesktopChildren {
    std::vector<int> ids;
};

// Opens `pathOrUrl` (UTF-8) and does not wait. Why it cannot start ("xdg-open
// is not installed"); "" when it started.
std::string openWithDesktop(const std::string& pathOrUrl, DesktopChildren& children);

// Collects the helper programs that have ended, without waiting for the others.
void reapChildren(DesktopChildren& children);

} // namespace tevrin
