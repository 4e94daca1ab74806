#pragma once
// The edition question "What version of Lands of Lore are you using?" with
// "Disk" and "CD": for a new game without MAIN.EXE (screen 9) and for the
// repair of a save of unknown edition (screen 10).

namespace tevrin {

struct App;

// Screen 9: the answer picks the new game's template.
void runNewGameEditionPass(App& app);

// Screen 10: the answer's marker is written into the current entry's file,
// which is then opened again.
void runRepairEditionPass(App& app);

} // namespace tevrin
