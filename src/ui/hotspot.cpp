/*
 * Runs a screen's hotspot table against the pointer and keeps a dragged bar following it.
 * runHotspotChain acts on the first match and, when that match has onDrag and the left button is
 * held, stores its address in input.dragged. continueDrag then serves the passes where the pointer
 * has left the bar's rectangle, until the button is released or the bar's condition fails, so the
 * table must outlive the drag.
 */
#include "ui/hotspot.h"

#include "ui/app.h"
#include "ui/help_line.h"

#include <algorithm>

namespace tevrin {

namespace {

// The name of a hotspot now: nameOf when given, else name.
std::string hotspotName(const App& app, const Hotspot& hotspot) {
    return hotspot.nameOf ? hotspot.nameOf(app, hotspot.arg) : std::string(hotspot.name);
}

} // namespace

bool continueDrag(App& app) {
    InputState& in = app.input;
    const Hotspot* bar = in.dragged;
    if (bar == nullptr) return false;
    if (!in.leftHeld || (bar->condition && !bar->condition(app, bar->arg))) {
        in.dragged = nullptr;
        return false;
    }
    // Inside the rectangle the chain handles the bar itself, so the drag gives the pass back.
    if (bar->rect.contains(in.x, in.y)) return false;
    const int x = in.x;
    const int y = in.y;
    // Example: bar x 100..200 and pointer at x 250: onDrag sees x 200, then the real pointer is
    // restored for the rest of the pass.
    in.x = std::clamp(x, bar->rect.x1, bar->rect.x2);
    in.y = std::clamp(y, bar->rect.y1, bar->rect.y2);
    bar->onDrag(app, bar->arg);
    in.x = x;
    in.y = y;
    return true;
}

const Hotspot* runHotspotChain(App& app, std::span<const Hotspot> hotspots, HoverHelp help) {
    const InputState& in = app.input;
    for (const Hotspot& hotspot : hotspots) {
        if (!hotspot.rect.contains(in.x, in.y)) continue;
        if (hotspot.condition && !hotspot.condition(app, hotspot.arg)) continue;
        // Help is redrawn only on a change of name and not while a message holds the line, so a
        // steady hover draws it once.
        if (help == HoverHelp::Show) {
            const std::string name = hotspotName(app, hotspot);
            if (name != app.help.hovered && !messageHolds(app)) app.help.hovered = showHelp(app, name);
        }
        if (hotspot.onHover) hotspot.onHover(app, hotspot.arg);
        if (in.click != Click::None && hotspot.onClick) hotspot.onClick(app, hotspot.arg);
        if (hotspot.onHeld) hotspot.onHeld(app, hotspot.arg);
        // Recording the hotspot lets continueDrag keep following it once the pointer leaves its
        // rectangle.
        if (hotspot.onDrag && in.leftHeld) {
            app.input.dragged = &hotspot;
            hotspot.onDrag(app, hotspot.arg);
        }
        return &hotspot;
    }
    return nullptr;
}

} // namespace tevrin
