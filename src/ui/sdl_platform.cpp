#include "ui/sdl_platform.h"

#include "gamedata/program_info.h"
#include "ui/canvas.h"
#include "ui/desktop.h"
#include "ui/display_wait.h"
#include "ui/sdl_surface.h"
#include "ui/video_driver.h"
#include "ui/window_scale.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <SDL.h>

namespace tevrin {

namespace {

// The arrow's tip sits at column 11, row 6 of the 20 x 20 icon: at 40 x 40 that
// is (22, 12). Every other pointer is an item held by its centre.
constexpr int kArrowHotX = 22;
constexpr int kArrowHotY = 12;

struct KeyMapping {
    SDL_Keycode sdl;
    Key key;
};

constexpr std::array<KeyMapping, 15> kKeys = {{
    {SDLK_ESCAPE, Key::Escape},
    {SDLK_RETURN, Key::Enter},
    {SDLK_KP_ENTER, Key::Enter},
    {SDLK_BACKSPACE, Key::Backspace},
    {SDLK_TAB, Key::Tab},
    {SDLK_SPACE, Key::Space},
    {SDLK_UP, Key::Up},
    {SDLK_DOWN, Key::Down},
    {SDLK_LEFT, Key::Left},
    {SDLK_RIGHT, Key::Right},
    {SDLK_PAGEUP, Key::PageUp},
    {SDLK_PAGEDOWN, Key::PageDown},
    {SDLK_HOME, Key::Home},
    {SDLK_END, Key::End},
    {SDLK_DELETE, Key::Delete},
}};

Key keyOf(SDL_Keycode sym) {
    for (const KeyMapping& m : kKeys)
        if (m.sdl == sym) return m.key;
    if (sym >= SDLK_a && sym <= SDLK_z) return static_cast<Key>('A' + (sym - SDLK_a));
    if (sym >= SDLK_0 && sym <= SDLK_9) return static_cast<Key>('0' + (sym - SDLK_0));
    return Key::Other;
}

int floorDiv(int value, int divisor) {
    return value >= 0 ? value / divisor : -((-value + divisor - 1) / divisor);
}

[[noreturn]] void failWithSdlError(const char* what) {
    std::fprintf(stderr, "tevrin: %s: %s\n", what, SDL_GetError());
    std::exit(1);
}

// The longest a blocked wait lasts before the queue is looked at again: a
// termination signal arrives as a quit event only when SDL next reads its input.
constexpr int kLongestWaitMs = 500;

// The whole scale on the display the window opens on (the first): 0 asks for
// the largest that fits. A display that does not tell its size keeps the
// asked scale, or 1.
int scaleOnDisplay(int requested) {
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return std::max(requested, 1);
    const int scale = windowScale(requested, {usable.w, usable.h});
    if (scale < requested)
        std::fprintf(stderr, "tevrin: --scale %d is larger than the display; the window is shown at scale %d\n",
                     requested, scale);
    return scale;
}

} // namespace

struct SdlPlatform::Window {
    struct CursorDeleter {
        void operator()(SDL_Cursor* cursor) const { SDL_FreeCursor(cursor); }
    };

    const ImageStore& images;
    int scale = 1;
    SDL_Window* window = nullptr;
    bool open = true;
    bool shown = false; // the window appears with its first picture
    bool closeAfterFirstPresent = false;
    std::array<std::unique_ptr<SDL_Cursor, CursorDeleter>, kIconCount> cursors{};
    DesktopChildren children{};
    int x11Connection = -1;

    // Blocks until the display has something to read or timeoutMs passes.
    void waitForInput(int timeoutMs) const {
        waitForDisplay(x11Connection, timeoutMs < 0 ? kLongestWaitMs : std::min(timeoutMs, kLongestWaitMs));
    }

    SDL_Cursor* cursor(int icon) {
        if (icon < 0 || icon >= kIconCount) icon = 0;
        auto& slot = cursors[static_cast<std::size_t>(icon)];
        if (!slot) {
            const Image* picture = images.icon(icon);
            if (picture == nullptr) return nullptr;
            SurfacePtr surface = surfaceOf(*picture);
            const bool arrow = icon == 0;
            slot.reset(SDL_CreateColorCursor(surface.get(), arrow ? kArrowHotX : kIconSize / 2,
                                             arrow ? kArrowHotY : kIconSize / 2));
        }
        return slot.get();
    }

    void redraw() { SDL_UpdateWindowSurface(window); }
};

SdlPlatform::SdlPlatform(const ImageStore& images, int scale) : window_(std::make_unique<Window>(Window{images})) {
    // Plain framebuffer: the default GL path costs time to the first frame and memory.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // Closing the window is a request the program answers (it may ask about
    // unsaved edits); only a termination signal quits.
    SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) failWithSdlError("cannot start the video system");
    const char* chosen = SDL_GetCurrentVideoDriver();
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    if (const std::string refusal = invisibleDriverRefusal(chosen ? chosen : "", asked ? asked : "");
        !refusal.empty()) {
        std::fprintf(stderr, "%s\n", refusal.c_str());
        SDL_Quit();
        std::exit(1);
    }
    window_->scale = scaleOnDisplay(scale);
    const std::string caption(kWindowCaption);
    window_->window =
        SDL_CreateWindow(caption.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                         Canvas::kWidth * window_->scale, Canvas::kHeight * window_->scale, SDL_WINDOW_HIDDEN);
    if (window_->window == nullptr) failWithSdlError("cannot open the window");
    window_->x11Connection = x11ConnectionOf(window_->window);
    if (const Image* icon = images.find("AICO")) {
        SurfacePtr surface = surfaceOf(*icon);
        SDL_SetWindowIcon(window_->window, surface.get());
    }
    setPointer(0);
}

SdlPlatform::~SdlPlatform() {
    window_->cursors = {};
    if (window_->window != nullptr) SDL_DestroyWindow(window_->window);
    // All of SDL, so that its desktop-bus connection is shut down too.
    SDL_Quit();
}

std::optional<InputEvent> SdlPlatform::nextEvent(int waitMs) {
    reapChildren(window_->children);
    const int scale = window_->scale;
    const std::uint64_t deadline = nowMs() + static_cast<std::uint64_t>(waitMs > 0 ? waitMs : 0);
    for (;;) {
        // Polling reads everything the display has sent, so a wait after an
        // empty poll cannot sleep on events already read.
        SDL_Event e;
        if (SDL_PollEvent(&e) == 0) {
            if (waitMs == 0) return std::nullopt;
            const std::uint64_t now = nowMs();
            if (waitMs > 0 && now >= deadline) return std::nullopt;
            window_->waitForInput(waitMs < 0 ? -1 : static_cast<int>(deadline - now));
            continue;
        }
        switch (e.type) {
        case SDL_QUIT:
            // A termination signal: the program ends without asking.
            window_->open = false;
            return InputEvent{.type = EventType::Close};
        case SDL_WINDOWEVENT:
            // The close control, the window manager, Alt+F4: the program may ask first.
            if (e.window.event == SDL_WINDOWEVENT_CLOSE) return InputEvent{.type = EventType::Close};
            if (e.window.event == SDL_WINDOWEVENT_EXPOSED) window_->redraw();
            if (e.window.event == SDL_WINDOWEVENT_LEAVE) {
                // The pointer left the window: report where it is now, outside
                // 0..639 x 0..399, so that no hotspot stays under it.
                int x = 0, y = 0, left = 0, top = 0;
                SDL_GetGlobalMouseState(&x, &y);
                SDL_GetWindowPosition(window_->window, &left, &top);
                return InputEvent{
                    .type = EventType::PointerMove, .x = floorDiv(x - left, scale), .y = floorDiv(y - top, scale)};
            }
            break;
        case SDL_MOUSEMOTION:
            return InputEvent{
                .type = EventType::PointerMove, .x = floorDiv(e.motion.x, scale), .y = floorDiv(e.motion.y, scale)};
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (e.button.button != SDL_BUTTON_LEFT && e.button.button != SDL_BUTTON_RIGHT) break;
            return InputEvent{.type = e.type == SDL_MOUSEBUTTONDOWN ? EventType::ButtonDown : EventType::ButtonUp,
                              .x = floorDiv(e.button.x, scale),
                              .y = floorDiv(e.button.y, scale),
                              .button = e.button.button == SDL_BUTTON_LEFT ? MouseButton::Left : MouseButton::Right,
                              .clicks = e.button.clicks % 2 == 0 ? 2 : 1};
        case SDL_MOUSEWHEEL: {
            const int y = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.y : e.wheel.y;
            if (y == 0) break;
            return InputEvent{.type = EventType::Wheel, .wheel = y > 0 ? 1 : -1};
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            return InputEvent{.type = e.type == SDL_KEYDOWN ? EventType::KeyDown : EventType::KeyUp,
                              .key = keyOf(e.key.keysym.sym),
                              .modifiers = {.ctrl = (e.key.keysym.mod & KMOD_CTRL) != 0,
                                            .shift = (e.key.keysym.mod & KMOD_SHIFT) != 0}};
        case SDL_TEXTINPUT:
            return InputEvent{.type = EventType::TextInput, .text = e.text.text};
        case SDL_DROPFILE: {
            InputEvent drop{.type = EventType::Drop, .text = e.drop.file ? e.drop.file : ""};
            SDL_free(e.drop.file);
            return drop;
        }
        default:
            break;
        }
    }
}

void SdlPlatform::present(const Canvas& canvas) {
    if (!window_->open) return;
    if (!window_->shown) {
        SDL_ShowWindow(window_->window);
        window_->shown = true;
    }
    SDL_Surface* target = SDL_GetWindowSurface(window_->window);
    if (target == nullptr) return;
    const SurfacePtr source = surfaceOfRgb(canvas.pixels(), Canvas::kWidth, Canvas::kHeight);
    if (!source) return;
    if (window_->scale == 1)
        SDL_BlitSurface(source.get(), nullptr, target, nullptr);
    else
        SDL_BlitScaled(source.get(), nullptr, target, nullptr);
    window_->redraw();
    if (window_->closeAfterFirstPresent) closeWindow();
}

void SdlPlatform::closeAfterFirstPresent() {
    window_->closeAfterFirstPresent = true;
}

void SdlPlatform::setPointer(int icon) {
    if (SDL_Cursor* cursor = window_->cursor(icon)) SDL_SetCursor(cursor);
}

std::uint64_t SdlPlatform::nowMs() {
    return SDL_GetTicks64();
}

void SdlPlatform::beep() {
    // SDL has no bell of its own; the terminal's, when there is one.
    std::fputc('\a', stderr);
}

std::string SdlPlatform::openWithDesktop(const std::string& pathOrUrl) {
    return tevrin::openWithDesktop(pathOrUrl, window_->children);
}

void SdlPlatform::closeWindow() {
    window_->open = false;
    if (window_->window != nullptr) SDL_HideWindow(window_->window);
}

bool SdlPlatform::windowOpen() const {
    return window_->open;
}

} // namespace tevrin
