#include "screens/front/failure_report.h"

#include "screens/common/navigation.h"
#include "ui/app.h"
#include "ui/prompts.h"

namespace tevrin {

void drawLinePanel(App& app, std::string_view caption) {
    Canvas& canvas = app.canvas;
    drawWelcomePicture(canvas);
    drawBevelPanel(canvas, 47, 130, 546, 140, PanelPalette::Red);
    drawBevelPanel(canvas, 64, 208, 514, 35, PanelPalette::Red);
    canvas.fillRect(kLineFieldX, kLineFieldY, kLineFieldRight, 239, kBlack);
    drawCentredShadowText(canvas, Font::Normal, caption, 320, 140, TextColour::Gold);
}

void reportFailure(App& app, std::string_view caption, std::string_view reason, std::string_view footer) {
    drawLinePanel(app, caption);
    app.canvas.drawTextOpaque(Font::Normal, reason, kLineFieldX, kLineFieldY, kWhite, kBlack);
    drawCentredShadowText(app.canvas, Font::Normal, footer, 320, 248, TextColour::Gold);
    markChanged(app);
    presentChanges(app);
    // A click, Enter or Escape goes on; so does a close request, which the next pass answers.
    while (app.platform.windowOpen() && !app.input.closeRequested) {
        const auto event = nextInputEvent(app, -1);
        if (!event) continue;
        applyWaitEvent(app, *event);
        const bool leftPress = event->type == EventType::ButtonDown && event->button == MouseButton::Left;
        const bool answerKey =
            event->type == EventType::KeyDown && (event->key == Key::Enter || event->key == Key::Escape);
        if (leftPress || answerKey) break;
    }
    app.input.keyHeld = Key::None;
}

} // namespace tevrin
