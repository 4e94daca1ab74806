#pragma once
// How one screen reaches another. Screens never include each other's headers:
// a screen that opens another screen, redraws a part of it or runs its
// hotspots in its own pass calls a function declared here, defined in the
// file named above it. A feature folder's own headers hold what only that
// folder (and its tests) uses.

#include "save/save_record.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace tevrin {

struct App;
class Canvas;
enum class AfterSave; // question_state.h

// Front screens (front/).

// welcome_screen.cpp
// The welcome picture over the whole window; the front screens draw on it.
void drawWelcomePicture(Canvas& canvas);
// At start-up: the welcome picture shown alone for 300 ms, then the menu with
// "Create new game" highlighted, and the edition label when MAIN.EXE exists.
void enterWelcomeScreen(App& app);
// Back from the About viewer (and after a new game that could not be made):
// the picture and the menu again, without the wait and without the label.
void returnToWelcomeScreen(App& app);

// save_chooser.cpp
// From the menu's "Load existing game": the panel, the first four entries and,
// with more than four saves, the down arrow.
void enterChooser(App& app);

// open_save_flow.cpp
// Opens save-list entry `index` (it becomes the current entry). A file that
// cannot be read ("Could not open _SAVE004.DAT: permission denied") is left
// as it is: after a click or Enter the list is read again and the chooser
// shows it, or the welcome screen when no save is left.
void openSaveEntry(App& app, int index);

// open_folder.cpp
// Why a dropped path cannot be opened ("NOTES.TXT is not a save nor a game
// folder"); "" for
// a folder or a file with a save's name.
std::string droppedRefusal(const std::filesystem::path& dropped);
// A dropped path: its folder (the path itself, or the folder holding a file)
// becomes the game folder. A dropped save opens on the board; otherwise the
// chooser lists the folder's saves, or, without saves, the welcome screen
// comes back (saying where it looked when the folder is no game folder). A
// file that is no save changes nothing: a panel says so, then the screen it
// was dropped on (the menu or the chooser) comes back.
void openDropped(App& app, const std::filesystem::path& dropped);

// new_game.cpp
// Menu entry "Create new game": straight to the name prompt when the template
// is known, else the edition question (screen 9).
void startNewGame(App& app);
// With the template known: the temporary file, the name prompt, then the new
// save opened; an empty name removes the temporary file and ends the program.
void createNewGame(App& app, SaveEdition templateEdition);

// edition_question.cpp
// Draws the edition question over the current picture and presents.
void drawEditionQuestion(App& app);

// error_panel.cpp
// Draws the error panel over the (black) window with the arrow pointer. With a
// reason, the panel says that the repair itself failed and why.
void showErrorPanel(App& app, std::string_view repairFailure = {});

// The party board and its panels (board/).

// party_board.cpp
void enterBoard(App& app);  // after a save was opened: undo starts here, full redraw, the hand on the pointer
void redrawBoard(App& app); // full redraw; closes any open panel
void closePanel(App& app);
void selectPartySlot(App& app, int slot);
void drawPartySlot(App& app, int slot);
void drawItemIcon(App& app, OdlRef ref, int x, int y);

// inventory_panel.cpp
void openInventoryPanel(App& app, int slot);

// editor_keys.cpp
// The keys of the editor screens (the board and the map): Ctrl+Z undoes the
// last edit, Ctrl+Y and Ctrl+Shift+Z redo it, Ctrl+S asks to save, Ctrl+O
// goes back to the save chooser. True when a key acted (the pass is then the key's).
bool runEditorKeys(App& app);

// Items (items/): the hand, the spare slots and the well, the equipment
// targets and the item picker.

// item_hand.cpp
enum class CarryResult { Changed, Unchanged, OdlFull };
CarryResult carryAndDrop(App& app, OdlRef& slot); // a click on a backpack or equipment slot
void setPointerToHand(App& app);                  // the pointer shows the item in hand

// spare_slots.cpp
bool runSpareSlotAndWellHotspots(App& app); // true when one of them matched this pass
void drawSpareSlots(App& app);

// equipment_targets.cpp
bool runEquipmentHotspots(App& app); // while the inventory panel is open

// item_picker_hotspots.cpp
bool runItemPickerHotspots(App& app); // while the picker is open

// item_picker.cpp
void buildItemList(App& app);
void openItemPicker(App& app, bool rebuildList);
// Closes the panel area and draws the picker anew from the picker state; presents.
void drawItemPicker(App& app);

// The map screen and the board's map list (map/).

// map_screen.cpp
void enterMapScreen(App& app); // clears the held left button: the opening click does not move the party
// The map picture, the two captions and the arrow; on the first drawing of a
// run the help panel over it.
void drawMapScreen(App& app);
// The map has no help line: its messages ("Undone: Conrad: health 120 → 34")
// show in a panel over the foot of the map surface for a moment.
void showMapNote(App& app, std::string_view utf8);

// map_overview.cpp
bool runMapOverviewHotspots(App& app); // while the map list is open on the board

// The About viewer (about/).

// about_viewer.cpp
// The menu's "About this program": the viewer from line 1.
void enterAboutViewer(App& app);

// The questions about the open save's edits (questions/).

// save_confirmation.cpp
// "SAVE" and Ctrl+S: the changes in the player's words and "Yes"/"No", or "Nothing to save".
void openSaveConfirmation(App& app);

// close_question.cpp
// Ctrl+O and the board's "OTHER SAVE": the save chooser, after asking about
// unsaved edits. The hand and the spare slots keep their items.
void openAnotherSave(App& app);
// A path dropped on the board or the map: a save or a folder is opened as on
// the front screens, after asking about unsaved edits; anything else is
// refused with a note (the help line, the map's note).
void openDroppedFromEditor(App& app, const std::filesystem::path& dropped);
// The chooser of the game folder's saves as they are now, the item in hand on the pointer.
void showSaveChooser(App& app);
// After the unsaved-edits question was answered by saving or discarding: the
// chooser, or the path dropped that raised the question opened.
void openAfterQuestion(App& app);

// disk_changed.cpp
// Before writing over a file that changed on disk since it was read: reload
// it, overwrite it with this session's edits, or go back. The panel lists the
// changes as Overwrite would make them to the newer file; `note` (or, without
// one, why Overwrite cannot write) goes under it.
void askAboutDiskChange(App& app, AfterSave then, std::string_view note = {});

} // namespace tevrin
