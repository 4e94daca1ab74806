#pragma once
// Escape held + right button: the text dump of the open save, opened in the
// desktop's text viewer.

#include <string>

namespace tevrin {

struct App;

// Writes _SAVEnnn.TXT of the open slot into the game folder and opens it.
// Returns what the screen should say: "" when the dump was written and opened
// (and before any save is open, when it does nothing); "Could not write
// _SAVE001.TXT: ..." when it was not written (an older dump is then not
// opened, lest it pass for this one); "Wrote _SAVE001.TXT; could not open it:
// ..." when no viewer could be started.
std::string writeDumpAndOpen(App& app);

} // namespace tevrin
