#include "ui/event_loop.h"

namespace tevrin {

namespace {

// How long the next pump may wait for input. Held buttons and keys repeat
// their actions every pass, so they keep the loop polling; otherwise the loop
// sleeps until input comes or an animating screen wants its next frame.
int idleWait(const App& app) {
    const InputState& in = app.input;
    if (!in.deferred.empty() || in.pressUnseen) return 0;
    if (in.leftHeld || in.rightHeld || in.keyHeld != Key::None) return 1;
    return app.wakeAfterMs;
}

} // namespace

void runPass(App& app) {
    const int wait = idleWait(app);
    app.wakeAfterMs = -1;
    pumpForPass(app, wait);
    if (!app.platform.windowOpen()) return;
    app.input.click = takeClick(app.input);
    if (ScreenPass pass = app.screenPasses[screenIndex(app.screen)]) pass(app);
}

void runEventLoop(App& app) {
    while (app.platform.windowOpen()) runPass(app);
}

void pause(App& app, int ms) {
    const std::uint64_t end = app.platform.nowMs() + static_cast<std::uint64_t>(ms > 0 ? ms : 0);
    // Events after a fresh press, and the release of a key pressed during the
    // pause, are kept for the next pass, so that a quick click or key tap is
    // still seen held by one pass.
    InputState& in = app.input;
    bool keyWentDown = false;
    while (app.platform.windowOpen()) {
        const std::uint64_t now = app.platform.nowMs();
        if (now >= end) break;
        auto event = app.platform.nextEvent(static_cast<int>(end - now));
        if (!event) continue;
        if (!in.pressUnseen && in.deferred.empty() && event->type == EventType::KeyUp && keyWentDown)
            in.pressUnseen = true;
        if (in.pressUnseen || !in.deferred.empty()) {
            in.deferred.push_back(std::move(*event));
            continue;
        }
        keyWentDown = keyWentDown || event->type == EventType::KeyDown;
        in.pressUnseen = applyEvent(app, *event);
    }
}

} // namespace tevrin
