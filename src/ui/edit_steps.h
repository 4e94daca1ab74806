#pragma once
// The editing steps of the program's own state: its snapshot for the edit
// history, putting a snapshot back, and recording a step at the end of a pass.

#include "ui/edit_history.h"

namespace tevrin {

struct App;

EditSnapshot snapshotOf(const App& app);
// Puts the snapshot back into the App (nothing is drawn).
void restoreSnapshot(App& app, const EditSnapshot& snapshot);
// Called by the loop at the end of a pass while no button is held: one step
// when the state changed since the last one.
void recordEdits(App& app);

} // namespace tevrin
