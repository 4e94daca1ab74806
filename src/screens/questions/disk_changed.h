#pragma once
// The save file changed on disk since it was read (the game, running beside
// the editor, saved to the same slot): before writing, the player chooses to
// reload it (this session's edits are lost), to overwrite it (only the edited
// fields are written over the newer file) or to go back.

#include "ui/question_state.h"

namespace tevrin {

struct App;

// Whether the file's time or bytes differ from when it was opened or last
// written. A file that cannot be read counts as unchanged: the save then says
// why it cannot write.
bool changedOnDisk(const App& app);

void askAboutDiskChange(App& app, AfterSave then);
void runDiskChangedPass(App& app);

} // namespace tevrin
