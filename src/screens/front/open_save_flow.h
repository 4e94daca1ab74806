#pragma once
// Opening an entry of the save list: the hourglass and a black window while the
// file is read, then the party board; for a file of unknown edition the error
// panel; for a file that cannot be read, its reason and the way back.

namespace tevrin {

struct App;

inline constexpr int kOpenPauseMs = 600;

} // namespace tevrin
