#pragma once
// Saving the open save. "SAVE" and Ctrl+S ask first: the changes in the
// player's words and "Yes"/"No", or "Nothing to save". The other questions
// (closing, another save, changed on disk) save through the same steps.

#include "save/save_writer.h"
#include "screens/common/question_state.h"

#include <string>

namespace tevrin {

struct App;

// Saves now, unless the file changed on disk since it was read: then that
// question comes first.
void saveUnlessChangedOnDisk(App& app, AfterSave then);

// Writes the changes over the file as it is now (the one-time backup kept),
// reads the record back, starts the undo history anew, then does what `then`
// says. A failure, or cheats that could not be switched, is told on the
// board's help line instead.
void writeChanges(App& app, AfterSave then);

// What the window does with a save's result: a file that moved on (written
// meanwhile, another edition or length, an entry the game took) brings the
// changed-on-disk question back with the reason; anything else is read back
// and told as writeChanges says.
void answerSaveResult(App& app, AfterSave then, const SaveResult& result);

// Back from a question to the screen it was asked over: the board or the map.
void returnFromQuestion(App& app);
// The "GO BACK" answer of a question, as a hotspot action.
void clickGoBack(App& app, int);

// One pass of the save confirmation (screen 4).
void runSaveConfirmPass(App& app);

// The note under the save question that names the items the save leaves out:
// "The item in hand and 2 spare items are not part of the save"; "" when nothing is left out.
std::string itemsOutsideSaveNote(bool itemInHand, int spareItems);

} // namespace tevrin
