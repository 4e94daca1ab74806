#pragma once
// The test double of the platform: input comes from a script, waiting advances
// a virtual clock at once, presents and pointer changes are recorded, and files
// or addresses are recorded instead of opened. When the script runs out the
// window closes without asking, so every loop under test ends.

#include "ui/colour.h"
#include "ui/platform.h"
#include "ui/rect.h"

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

namespace tevrin {

class ScriptedPlatform : public Platform {
public:
    // Script steps; each returns *this so a script reads as one chain.
    ScriptedPlatform& move(int x, int y);
    ScriptedPlatform& press(MouseButton button = MouseButton::Left);
    ScriptedPlatform& release(MouseButton button = MouseButton::Left);
    ScriptedPlatform& click(int x, int y, MouseButton button = MouseButton::Left);      // move, press, release
    ScriptedPlatform& click(const Rect& place, MouseButton button = MouseButton::Left); // at its centre
    ScriptedPlatform& doubleClick(int x, int y); // two clicks, the second a double
    ScriptedPlatform& keyDown(Key key, KeyModifiers modifiers = {});
    ScriptedPlatform& keyUp(Key key);
    ScriptedPlatform& key(Key key, KeyModifiers modifiers = {}); // down and up
    ScriptedPlatform& type(const std::string& utf8);
    ScriptedPlatform& wheel(int direction);
    ScriptedPlatform& wait(int ms);
    ScriptedPlatform& close();                       // asks to close, as the window manager does
    ScriptedPlatform& drop(const std::string& path); // a file or folder dropped onto the window
    ScriptedPlatform& event(const InputEvent& event);

    std::optional<InputEvent> nextEvent(int waitMs) override;
    void present(const Canvas& canvas) override;
    void setPointer(int icon) override { pointers.push_back(icon); }
    std::uint64_t nowMs() override { return clock; }
    void beep() override { ++beeps; }
    std::string openWithDesktop(const std::string& pathOrUrl) override {
        opened.push_back(pathOrUrl);
        return openFailure;
    }
    void closeWindow() override { open = false; }
    bool windowOpen() const override { return open; }

    bool scriptDone() const { return script_.empty(); }
    // A pixel of the last presented frame.
    Rgb presentedPixel(int x, int y) const;

    // What the program did, for the tests to read.
    std::uint64_t clock = 0;
    int presents = 0;
    std::vector<std::uint32_t> lastFrame; // 0x00RRGGBB, 640 x 400
    std::vector<int> pointers;            // every setPointer, in order
    std::vector<std::string> opened;
    std::string openFailure; // what openWithDesktop answers ("" = opened)
    int beeps = 0;
    int eventCalls = 0; // how often the program asked for an event
    bool open = true;

private:
    struct Step {
        bool isWait = false;
        int waitMs = 0;
        InputEvent event;
    };
    std::deque<Step> script_;
    int pointerX_ = 0;
    int pointerY_ = 0;
};

} // namespace tevrin
