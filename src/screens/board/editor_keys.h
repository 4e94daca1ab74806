#pragma once
// The keys of the editor screens (the board and the map): Ctrl+Z undoes the
// last edit, Ctrl+Y and Ctrl+Shift+Z redo it, Ctrl+S asks to save, Ctrl+O
// goes back to the save chooser.

namespace tevrin {

struct App;

// True when a key acted (the pass is then the key's).
bool runEditorKeys(App& app);

} // namespace tevrin
