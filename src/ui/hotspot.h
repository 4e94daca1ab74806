#pragma once
// Hotspots: named rectangles tested in a fixed order, the first match acting.
// A screen keeps its hotspots as a constant table and runs the chain once per pass.

#include "ui/rect.h"

#include <span>
#include <string>
#include <string_view>

namespace tevrin {

struct App;

using HotspotCondition = bool (*)(const App& app, int arg);
using HotspotAction = void (*)(App& app, int arg);
using HotspotNamer = std::string (*)(const App& app, int arg);

struct Hotspot {
    std::string_view name{}; // also the key of its help text
    Rect rect{};
    int arg = 0;                          // handed to every function below (an entry, a slot, ...)
    HotspotCondition condition = nullptr; // nullptr: always
    HotspotAction onClick = nullptr;      // a press or a double click (a double-click action tests input.click)
    HotspotAction onHeld = nullptr;       // every pass while the pointer is inside; reads the held flags
    HotspotAction onHover = nullptr;      // every pass while the pointer is inside, before the click
    HotspotNamer nameOf = nullptr;        // for names that depend on the state or the pointer
    // A bar: every pass while the left button is held and the pointer inside,
    // like onHeld; once it acted it keeps following the pointer, held to the
    // rectangle's edges, until the button is released (see continueDrag).
    HotspotAction onDrag = nullptr;
};

enum class HoverHelp { None, Show };

// Tests the hotspots in order against the pass's pointer; the first whose
// rectangle holds the pointer and whose condition holds acts: with HoverHelp::Show
// the help line shows its name when that differs from help.hovered; then
// onHover, the click action (click 1 or 2), the held action. Returns the match
// or nullptr; the fallback is the caller's.
const Hotspot* runHotspotChain(App& app, std::span<const Hotspot> hotspots, HoverHelp help = HoverHelp::None);

// A bar being dragged with the pointer outside its rectangle: runs its onDrag
// with the pointer held to the rectangle's nearest edge, so dragging past an
// end gives the end value however fast the pointer moved. Returns true when it
// acted (the pass is the drag's); false when no drag goes on, the button was
// released, the bar is gone or the pointer is inside (the chain acts then).
bool continueDrag(App& app);

} // namespace tevrin
