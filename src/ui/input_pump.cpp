#include "ui/input_pump.h"

#include "ui/app.h"

namespace tevrin {

namespace {

// The dump chord: a right press while Escape is held. The screens never see it.
bool takeDumpChord(App& app, const InputEvent& event) {
    if (event.button != MouseButton::Right || app.input.keyHeld != Key::Escape) return false;
    if (app.onDumpChord) app.onDumpChord(app);
    app.input.keyHeld = Key::None;
    return true;
}

void pressButton(App& app, const InputEvent& event, bool& screensSeePress) {
    if (takeDumpChord(app, event)) return;
    InputState& in = app.input;
    if (event.button == MouseButton::Left) {
        in.leftHeld = true;
        in.dragged = nullptr; // a new press starts no drag until a bar takes it
        in.pendingClick = event.clicks % 2 == 0 ? Click::Double : Click::Press;
    } else {
        in.rightHeld = true;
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
        if (event.button == MouseButton::Left) in.dragged = nullptr;
        break;
    case EventType::KeyDown:
        in.keyHeld = event.key;
        in.keyModifiers = event.modifiers;
        break;
    case EventType::KeyUp:
        in.keyHeld = Key::None;
        in.keyModifiers = {};
        break;
    case EventType::Wheel:
        in.wheel = event.wheel > 0 ? 1 : (event.wheel < 0 ? -1 : in.wheel);
        break;
    case EventType::Drop:
        in.pendingDrop = event.text;
        break;
    case EventType::Close:
        requestClose(app);
        break;
    case EventType::TextInput:
        break;
    }
    return screensSeePress;
}

void requestClose(App& app) {
    if (!app.platform.windowOpen()) return; // closed already (a termination signal, the end of a test script)
    if (app.mayCloseNow == nullptr || app.mayCloseNow(app))
        app.platform.closeWindow();
    else
        app.input.closeRequested = true;
}

void applyWaitEvent(App& app, const InputEvent& event) {
    if (event.type != EventType::ButtonDown) {
        applyEvent(app, event);
        return;
    }
    app.input.x = event.x;
    app.input.y = event.y;
    takeDumpChord(app, event);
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
    if (app.input.tapUnseen) {
        app.input.tapUnseen = false;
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

} // namespace tevrin
