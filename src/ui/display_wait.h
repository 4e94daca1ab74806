#pragma once
// Waiting for input while the window is idle, without using the processor.

struct SDL_Window;

namespace tevrin {

// The X server's connection when the window is on X11, otherwise -1.
int x11ConnectionOf(SDL_Window* window);

// Blocks until the display has something to read or timeoutMs passes. On X11
// the wait is a poll of the server's connection: SDL's own blocking wait answers
// every event it reads with a wake-up message to the window over a second
// connection; when the window closes, that message can reach the server after
// the window is gone, and the error it draws ends the program. Elsewhere it is
// SDL's own wait with a timeout.
void waitForDisplay(int x11Connection, int timeoutMs);

} // namespace tevrin
