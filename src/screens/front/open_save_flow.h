#pragma once
// Opening an entry of the save list: the hourglass and a black window while the
// file is read, then the party board; for a file of unknown edition the error
// panel; for a file that cannot be read, its reason and the way back.

namespace tevrin {

struct App;

inline constexpr int kOpenPauseMs = 600;

// Opens save-list entry `index` (it becomes the current entry). A file that
// cannot be read ("Could not open _SAVE004.DAT: permission denied") is left
// as it is: after a click or Enter the list is read again and the chooser
// shows it, or the welcome screen when no save is left.
void openSaveEntry(App& app, int index);

} // namespace tevrin
