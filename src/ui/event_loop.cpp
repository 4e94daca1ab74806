#include "ui/event_loop.h"

#include "ui/edit_history.h"
#include "ui/edit_steps.h"
#include "ui/hotspot.h"
#include "ui/input_pump.h"

#include <utility>

namespace tevrin {

namespace {

// How long the next pump may wait for input. Held buttons and keys repeat
// their actions every pass, so they keep the loop polling; otherwise the loop
// sleeps until input comes or an animating screen wants its next frame. What a
// modal wait took in but left for the loop (a drop, a key tap, a close) is
// handled at once, not after the next input.
int idleWait(const App& app) {
    const InputState& in = app.input;
    if (!in.deferred.empty() || in.tapUnseen || in.closeRequested || !in.pendingDrop.empty()) return 0;
    if (in.leftHeld || in.rightHeld || in.keyHeld != Key::None) return 1;
    return app.wakeAfterMs;
}

} // namespace

void runPass(App& app) {
    const int wait = idleWait(app);
    app.wakeAfterMs = -1;
    pumpForPass(app, wait);
    if (!app.platform.windowOpen()) return;
    if (std::exchange(app.input.closeRequested, false)) {
        if (app.onCloseRequest != nullptr)
            app.onCloseRequest(app);
        else
            app.platform.closeWindow();
        presentChanges(app);
        return;
    }
    app.input.click = takeClickFor(app.input, static_cast<int>(screenIndex(app.screen)));
    app.input.dropped = std::exchange(app.input.pendingDrop, {});
    if (!continueDrag(app))
        if (ScreenPass pass = app.screenPasses[screenIndex(app.screen)]) pass(app);
    // A gesture ends when the buttons are up: a drag of a bar is one step.
    if (!app.input.leftHeld && !app.input.rightHeld) recordEdits(app);
    presentChanges(app);
}

void runEventLoop(App& app) {
    presentChanges(app); // what start-up drew
    while (app.platform.windowOpen()) runPass(app);
}

void pause(App& app, int ms) {
    presentChanges(app);
    const std::uint64_t end = app.platform.nowMs() + static_cast<std::uint64_t>(ms > 0 ? ms : 0);
    // Button presses made meanwhile are consumed by the pause. The release of
    // a key pressed during the pause, and what follows it, is kept for the
    // next pass, so that a quick key tap is still seen held by one pass.
    InputState& in = app.input;
    bool keyWentDown = false;
    while (app.platform.windowOpen()) {
        const std::uint64_t now = app.platform.nowMs();
        if (now >= end) break;
        auto event = app.platform.nextEvent(static_cast<int>(end - now));
        if (!event) continue;
        if (!in.tapUnseen && in.deferred.empty() && event->type == EventType::KeyUp && keyWentDown) in.tapUnseen = true;
        if (in.tapUnseen || !in.deferred.empty()) {
            in.deferred.push_back(std::move(*event));
            continue;
        }
        keyWentDown = keyWentDown || event->type == EventType::KeyDown;
        applyWaitEvent(app, *event);
    }
}

} // namespace tevrin
