#pragma once
// Opening an entry of the save list: the hourglass and a black window while the
// file is read, then the party board or, for a file of unknown edition, the
// error panel.

namespace tevrin {

struct App;

inline constexpr int kOpenPauseMs = 600;

// Opens save-list entry `index` (it becomes the current entry).
void openSaveEntry(App& app, int index);

} // namespace tevrin
