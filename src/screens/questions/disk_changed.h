#pragma once
// The save file changed on disk since it was read (the game, running beside
// the editor, saved to the same slot): before writing, the player chooses to
// reload it (this session's edits are lost), to overwrite it (only the edited
// fields are written over the newer file) or to go back.

#include "screens/common/question_state.h"

namespace tevrin {

struct App;

void runDiskChangedPass(App& app);

} // namespace tevrin
