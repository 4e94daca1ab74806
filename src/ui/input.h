#pragma once
// The input values the screens read in each pass of the loop (the pump that
// moves platform events into them is ui/input_pump.h).

#include "ui/platform.h"

#include <deque>
#include <string>

namespace tevrin {

struct Hotspot;

// A left press as a pass takes it: the second press of a double click is Double.
enum class Click { None, Press, Double };

struct InputState {
    int x = -1; // pointer in window pixels; may lie outside the window
    int y = -1;
    Click click = Click::None;        // taken for this pass
    Click pendingClick = Click::None; // waiting to be taken by the next pass
    int clickScreen = 0;              // the screen whose pass took the last single click (a screen index)
    bool leftHeld = false;
    bool rightHeld = false;
    Key keyHeld = Key::None;          // last key pressed and not yet released; screens that act on it reset it
    KeyModifiers keyModifiers{};      // the modifiers held when keyHeld went down
    int wheel = 0;                    // sign of the last wheel turn not yet consumed
    const Hotspot* dragged = nullptr; // the bar the held left button drags, if any
    std::string dropped;              // taken for this pass: a path dropped onto the window ("" = none)
    std::string pendingDrop;          // waiting to be taken by the next pass
    // Events already fetched but kept for the next pass, because a button press
    // or a key tap came before them in this pass (a quick press and release
    // must be seen as held by one pass and as released by the next).
    std::deque<InputEvent> deferred;
    // A modal wait applied a key-down whose release came too, that no pass has
    // seen yet: the next pass runs on the state at that moment without pumping.
    bool tapUnseen = false;
    // The user asked to close the window while there was work to lose: the
    // loop asks what to do with it (App::onCloseRequest).
    bool closeRequested = false;
};

// Takes the pending click and clears it.
Click takeClick(InputState& input);

// The click for a pass of screen `screen`: the pending click, except that the
// second press of a double click whose first press was taken by another screen
// is dropped (a double click on "Repair" must not answer the question that
// opens under it).
Click takeClickFor(InputState& input, int screen);

} // namespace tevrin
