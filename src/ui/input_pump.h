#pragma once
// The pump that moves platform events into App's input state, in each pass of
// the loop and in the modal waits.

#include "ui/platform.h"

#include <optional>

namespace tevrin {

struct App;

// Updates the input state with one event. A right press while Escape is held
// is the dump chord: it runs App::onDumpChord and is not seen as a press. A
// close event is a requestClose.
// Returns true for a button press the screens see.
bool applyEvent(App& app, const InputEvent& event);

// As the window's close control: closes the window at once when nothing would
// be lost, otherwise sets closeRequested so that the next pass asks.
void requestClose(App& app);

// Updates the input state with an event that arrives during a modal wait (a
// pause, a text prompt): button presses are consumed by the wait and never
// reach a hotspot, neither as a click nor as a held button; the dump chord
// still works. Every other event is applied as by applyEvent.
void applyWaitEvent(App& app, const InputEvent& event);

// The next event: kept events first, then the platform's.
std::optional<InputEvent> nextInputEvent(App& app, int waitMs);

// The pump of one loop pass: waits at most waitMs for the first event, then
// takes events without waiting, up to and including the first button press;
// a key pressed in this pump keeps its release for the next pass. Pumps
// nothing when a modal wait left a key tap unseen.
void pumpForPass(App& app, int waitMs);

} // namespace tevrin
