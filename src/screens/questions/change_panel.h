#pragma once
// The panel of the questions about the edits of the open save: a title, the
// changes in a box scrolled by the wheel, the arrow keys or its drawn arrows,
// a question under them, then two or three buttons. Its lines come from
// App::question; every text is UTF-8.

#include "screens/common/question_state.h"
#include "ui/hotspot.h"
#include "ui/rect.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tevrin {

struct App;
class Canvas;

inline constexpr Rect kChangePanel{70, 20, 570, 270};
inline constexpr Rect kChangeListBox{86, 48, 514, 188};
inline constexpr int kChangeListRows = 8;
// Beside the box when it holds more lines than it shows; a click moves the list by one.
inline constexpr Rect kChangeListUpArrow{520, kChangeListBox.y1, 552, kChangeListBox.y1 + 34};
inline constexpr Rect kChangeListDownArrow{520, kChangeListBox.y2 - 34, 552, kChangeListBox.y2};

// Buttons: two at the places of every question panel (kQuestionButtons), or three.
inline constexpr Rect kThreeButtons[] = {{110, 225, 210, 255}, {270, 225, 370, 255}, {430, 225, 530, 255}};

struct ChangePanelText {
    std::string title;
    std::string question;
    std::vector<std::string_view> captions; // one per button, left to right
    std::span<const Rect> buttons;          // as many as captions
};

// The box's rows for `lines`: a line wider than the box goes on over further
// rows, indented, broken at blanks (a word wider than the box where it must).
// The list scrolls by rows.
std::vector<std::string> changeListRows(const Canvas& canvas, const std::vector<std::string>& lines);

// Draws the whole panel over the current picture and marks it.
void drawChangePanel(App& app, const ChangePanelText& text);

// A note in a panel of its own under the question (nothing for "").
inline constexpr Rect kChangePanelNote{90, 282, 550, 320};
void drawChangePanelNote(App& app, std::string_view note);

// Where "Go back" returns from a question asked now.
QuestionOrigin questionOrigin(const App& app);

// Scrolls the list by the wheel, Up, Down, Page Up, Page Down, Home and End,
// and the clicks on its arrows; redraws the list when it moved. True when the
// pass's input was for the list.
bool scrollChangeList(App& app);

// The edits of the open save not yet written, in the player's words: the
// record against the file, the cheats against MAIN.EXE. Another selected
// character alone is no edit; beside other edits it is listed (and written).
std::vector<std::string> unsavedChanges(const App& app);
bool hasUnsavedChanges(const App& app);

// The items on the pointer and in the spare slots, which no save holds: "The
// item in hand and 2 spare items", "The item in hand", "1 spare item"; "" for none.
std::string handItemsSubject(bool itemInHand, int spareItems);
int spareItemCount(const App& app);

// Whether the file's time or bytes differ from when it was opened or last
// written. A file that cannot be read counts as unchanged: the save then says
// why it cannot write.
bool changedOnDisk(const App& app);

} // namespace tevrin
