#include "ui/app.h"

namespace tevrin {

App::App(Platform& platformIn, const ImageStore& imagesIn, const Fonts& fontsIn)
    : platform(platformIn), images(imagesIn), fonts(fontsIn), canvas(imagesIn, fontsIn) {}

void setPointer(App& app, int icon) {
    app.platform.setPointer(icon);
}

void present(App& app) {
    app.platform.present(app.canvas);
}

} // namespace tevrin
