#pragma once
// Input on the About viewer: scrolling by the arrows, the keys and the wheel,
// the web-page link, "DUMP" and "EXIT".

// Input on the About viewer: scrolling by the arrows, the keys and the wheel,
// the web-page link, "DUMP" and "EXIT".

namespace tevrin {

struct App;

// One pass of the About viewer (screen 7).
void runAboutPass(App& app);

} // namespace tevrin
