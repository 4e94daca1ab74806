#pragma once
// Before the window closes or another save is opened: the edits not yet
// written (and, before closing, the items in hand and in the spare slots,
// which no save holds) with "Save", "Discard" and "Go back".

namespace tevrin {

struct App;

// Nothing would be lost by closing now (App::mayCloseNow).
bool mayCloseNow(const App& app);

// The window was asked to close (App::onCloseRequest): closes at once when
// nothing would be lost, otherwise asks.
void askBeforeClosing(App& app);

void runUnsavedQuestionPass(App& app);

} // namespace tevrin
