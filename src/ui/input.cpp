#include "ui/input.h"

#include "ui/app.h"

namespace tevrin {

namespace {

void pressButton(App& app, const InputEvent& event, bool& screensSeePress) {
    InputState& in = app.input;
    if (event.button == MouseButton::Left) {
        in.leftHeld = true;
        in.pendingClick = event.clicks % 2 == 0 ? 2 : 1;
        screensSeePress = true;
        return;
    }
    in.rightHeld = true;
    if (in.keyHeld == Key::Escape) {
        // The dump chord: the screens never see this right press.
        in.rightHeld = false;
        if (app.onDumpChord) app.onDumpChord(app);
        in.keyHeld = Key::None;
        return;
    }
    screensSeePress = true;
}

} // namespace

bool applyEvent(App& app, const InputEvent& event) {
    InputState& in = app.input;
    bool screensSeePress = false;
    switch (event.type) {
    case EventType::PointerMove:
        in.x = event.x;
        in.y = event.y;
        break;
    case EventType::ButtonDown:
        in.x = event.x;
        in.y = event.y;
        pressButton(app, event, screensSeePress);
        break;
    case EventType::ButtonUp:
        in.x = event.x;
        in.y = event.y;
        (event.button == MouseButton::Left ? in.leftHeld : in.rightHeld) = false;
        break;
    case EventType::KeyDown:
        in.keyHeld = event.key;
        break;
    case EventType::KeyUp:
        in.keyHeld = Key::None;
        break;
    case EventType::Wheel:
        in.wheel = event.wheel > 0 ? 1 : (event.wheel < 0 ? -1 : in.wheel);
        break;
    case EventType::TextInput:
    case EventType::Close:
        break;
    }
    return screensSeePress;
}

std::optional<InputEvent> nextInputEvent(App& app, int waitMs) {
    if (!app.input.deferred.empty()) {
        InputEvent event = std::move(app.input.deferred.front());
        app.input.deferred.pop_front();
        return event;
    }
    return app.platform.nextEvent(waitMs);
}

void pumpForPass(App& app, int waitMs) {
    if (app.input.pressUnseen) {
        app.input.pressUnseen = false;
        return;
    }
    int wait = waitMs;
    bool keyWentDown = false;
    while (auto event = nextInputEvent(app, wait)) {
        wait = 0;
        // A key tapped quickly (down and up in one pump) is still seen held by
        // this pass; its release waits for the next one.
        if (event->type == EventType::KeyUp && keyWentDown) {
            app.input.deferred.push_front(std::move(*event));
            return;
        }
        keyWentDown = keyWentDown || event->type == EventType::KeyDown;
        if (applyEvent(app, *event)) return;
    }
}

int takeClick(InputState& input) {
    const int click = input.pendingClick;
    input.pendingClick = 0;
    return click;
}

} // namespace tevrin
