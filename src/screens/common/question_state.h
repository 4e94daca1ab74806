#pragma once
// The state of the questions that list the edits of the open save: the save
// confirmation, the unsaved-edits question (before closing the window or
// opening another save) and the changed-on-disk question.

#include <string>
#include <vector>

namespace tevrin {

// What a save asked for by a question leads to once written.
enum class AfterSave { GoBack, CloseWindow, OpenChooser, OpenDropped };

// The screen a question was asked over, where "Go back" returns.
enum class QuestionOrigin { Board, Map, Chooser, Welcome };

struct QuestionState {
    std::vector<std::string> lines; // the changes in the player's words, UTF-8
    int top = 0;                    // the first line in view
    AfterSave then = AfterSave::GoBack;
    QuestionOrigin origin = QuestionOrigin::Board;
    std::string dropped{}; // with AfterSave::OpenDropped: the path dropped, UTF-8
};

} // namespace tevrin
