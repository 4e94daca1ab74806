/*
 * Builds the App and tracks redraw damage. Marking the whole canvas drops any listed rectangles,
 * and presentChanges presents only when something is marked, then clears the marks.
 */
#include "ui/app.h"

namespace tevrin {

App::App(Platform& platformIn, const ImageStore& imagesIn, const Fonts& fontsIn)
    : platform(platformIn), images(imagesIn), fonts(fontsIn), canvas(imagesIn, fontsIn) {}

void setPointer(App& app, int icon) {
    app.platform.setPointer(icon);
}

void markChanged(App& app) {
    app.damage.whole = true;
    app.damage.rects.clear();
}

void markChanged(App& app, const Rect& rect) {
    // Once the whole canvas is marked, any single rectangle is already covered.
    if (!app.damage.whole) app.damage.rects.push_back(rect);
}

void presentChanges(App& app) {
    if (!app.damage.any()) return;
    app.damage.whole = false;
    app.damage.rects.clear(); // keeps its room for the next pass
    app.platform.present(app.canvas);
}

} // namespace tevrin
