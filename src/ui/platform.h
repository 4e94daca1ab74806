#pragma once
// The seam between the program and the machine: input events, presenting the
// canvas, the pointer picture, time, the desktop. Two implementations: the
// real SDL window and a scripted double for tests.

#include <cstdint>
#include <optional>
#include <string>

namespace tevrin {

class Canvas;

// Key codes as the game's own keyboard handling knew them; letters and digits
// are their upper-case character codes.
enum class Key : int {
    None = 0,
    Backspace = 8,
    Tab = 9,
    Enter = 13,
    Escape = 27,
    Space = 32,
    PageUp = 33,
    PageDown = 34,
    End = 35,
    Home = 36,
    Left = 37,
    Up = 38,
    Right = 39,
    Down = 40,
    Delete = 46,
    Other = 255, // any key without a meaning here
};

// The key of an upper-case letter or a digit.
constexpr Key letterKey(char upperCaseOrDigit) {
    return static_cast<Key>(upperCaseOrDigit);
}

enum class MouseButton { Left, Right };

// The modifier keys held when a key went down.
struct KeyModifiers {
    bool ctrl = false;
    bool shift = false;
    friend constexpr bool operator==(KeyModifiers, KeyModifiers) = default;
};
inline constexpr KeyModifiers kCtrl{.ctrl = true};
inline constexpr KeyModifiers kCtrlShift{.ctrl = true, .shift = true};

enum class EventType {
    PointerMove, // x, y
    ButtonDown,  // button, x, y, clicks (2 = the second press of a double click)
    ButtonUp,    // button, x, y
    KeyDown,     // key, modifiers (repeats while held)
    KeyUp,       // key
    Wheel,       // wheel: +1 away from the user, -1 towards
    TextInput,   // text: UTF-8
    Close,       // asks to close: the window's close control, the window manager (the program decides)
    Drop,        // text: the path of a file or folder dropped onto the window
};

struct InputEvent {
    EventType type = EventType::PointerMove;
    int x = 0;
    int y = 0;
    MouseButton button = MouseButton::Left;
    int clicks = 1;
    Key key = Key::None;
    KeyModifiers modifiers{};
    int wheel = 0;
    std::string text{};
};

class Platform {
public:
    virtual ~Platform() = default;

    // The next event, waiting at most waitMs for one (0 = do not wait, negative =
    // until one comes). nullopt when the time ran out.
    virtual std::optional<InputEvent> nextEvent(int waitMs) = 0;
    virtual void present(const Canvas& canvas) = 0;
    // Item icon 0..151 as the mouse pointer.
    virtual void setPointer(int icon) = 0;
    virtual std::uint64_t nowMs() = 0;
    virtual void beep() = 0;
    // A file or a web address opened by the desktop's own program for it.
    // Why it could not be opened ("xdg-open is not installed"); "" when the
    // program was started.
    virtual std::string openWithDesktop(const std::string& pathOrUrl) = 0;
    virtual void closeWindow() = 0;
    virtual bool windowOpen() const = 0;
};

} // namespace tevrin
