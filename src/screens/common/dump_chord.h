#pragma once
// Escape held + right button: the text dump of the open save, opened in the
// desktop's text viewer.

namespace tevrin {

struct App;

// Writes _SAVEnnn.TXT of the open slot into the game folder and opens it.
// Before any save is open it does nothing; a dump that cannot be written is
// not opened, and the board's help line says why.
void writeDumpAndOpen(App& app);

} // namespace tevrin
