#pragma once
// The window's whole scale: the 640 x 400 picture grown by the largest whole
// factor at which the window, with room for its frame, fits the display's
// usable area (the screen less the taskbar or panels). --scale asks for
// another factor but never gets a window larger than that.

namespace tevrin {

struct DisplayArea {
    int width = 0;
    int height = 0;
};

// Room for the frame the desktop draws around the window: borders and a title
// bar, generous enough for a frame drawn at twice the usual size.
inline constexpr int kFrameRoomWidth = 32;
inline constexpr int kFrameRoomHeight = 80;

// `requested` 0 picks the largest factor that fits; 1..4 is --scale's, lowered
// to what fits. A display smaller than one picture still gets scale 1.
int windowScale(int requested, DisplayArea usable);

} // namespace tevrin
