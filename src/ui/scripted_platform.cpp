#include "ui/scripted_platform.h"

#include "ui/canvas.h"

namespace tevrin {

ScriptedPlatform& ScriptedPlatform::event(const InputEvent& event) {
    script_.push_back({false, 0, event});
    return *this;
}

ScriptedPlatform& ScriptedPlatform::move(int x, int y) {
    pointerX_ = x;
    pointerY_ = y;
    return event({.type = EventType::PointerMove, .x = x, .y = y});
}

ScriptedPlatform& ScriptedPlatform::press(MouseButton button) {
    return event({.type = EventType::ButtonDown, .x = pointerX_, .y = pointerY_, .button = button});
}

ScriptedPlatform& ScriptedPlatform::release(MouseButton button) {
    return event({.type = EventType::ButtonUp, .x = pointerX_, .y = pointerY_, .button = button});
}

ScriptedPlatform& ScriptedPlatform::click(int x, int y, MouseButton button) {
    return move(x, y).press(button).release(button);
}

ScriptedPlatform& ScriptedPlatform::click(const Rect& place, MouseButton button) {
    return click(place.centreX(), place.centreY(), button);
}

ScriptedPlatform& ScriptedPlatform::doubleClick(int x, int y) {
    click(x, y);
    event({.type = EventType::ButtonDown, .x = x, .y = y, .button = MouseButton::Left, .clicks = 2});
    return release();
}

ScriptedPlatform& ScriptedPlatform::keyDown(Key key, KeyModifiers modifiers) {
    return event({.type = EventType::KeyDown, .key = key, .modifiers = modifiers});
}

ScriptedPlatform& ScriptedPlatform::keyUp(Key key) {
    return event({.type = EventType::KeyUp, .key = key});
}

ScriptedPlatform& ScriptedPlatform::key(Key key, KeyModifiers modifiers) {
    return keyDown(key, modifiers).keyUp(key);
}

ScriptedPlatform& ScriptedPlatform::type(const std::string& utf8) {
    return event({.type = EventType::TextInput, .text = utf8});
}

ScriptedPlatform& ScriptedPlatform::wheel(int direction) {
    return event({.type = EventType::Wheel, .wheel = direction});
}

ScriptedPlatform& ScriptedPlatform::drop(const std::string& path) {
    return event({.type = EventType::Drop, .text = path});
}

ScriptedPlatform& ScriptedPlatform::wait(int ms) {
    script_.push_back({true, ms, {}});
    return *this;
}

ScriptedPlatform& ScriptedPlatform::close() {
    return event({.type = EventType::Close});
}

std::optional<InputEvent> ScriptedPlatform::nextEvent(int waitMs) {
    ++eventCalls;
    for (;;) {
        if (script_.empty()) {
            if (!open) {
                if (waitMs > 0) clock += static_cast<std::uint64_t>(waitMs);
                return std::nullopt;
            }
            open = false; // the script is over: the user closes the window
            return InputEvent{.type = EventType::Close};
        }
        Step& step = script_.front();
        if (!step.isWait) {
            InputEvent event = std::move(step.event);
            script_.pop_front();
            return event;
        }
        if (waitMs >= 0 && step.waitMs > waitMs) {
            clock += static_cast<std::uint64_t>(waitMs);
            step.waitMs -= waitMs;
            return std::nullopt;
        }
        clock += static_cast<std::uint64_t>(step.waitMs);
        if (waitMs > 0) waitMs -= step.waitMs;
        script_.pop_front();
    }
}

void ScriptedPlatform::present(const Canvas& canvas) {
    ++presents;
    lastFrame = canvas.pixels();
}

Rgb ScriptedPlatform::presentedPixel(int x, int y) const {
    if (lastFrame.empty() || x < 0 || y < 0 || x >= Canvas::kWidth || y >= Canvas::kHeight) return kBlack;
    return rgbOfPixel(lastFrame[static_cast<std::size_t>(y) * Canvas::kWidth + x]);
}

} // namespace tevrin
