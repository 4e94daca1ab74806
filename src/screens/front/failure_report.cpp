/*
 * Draws the red panel over the welcome picture, either with an empty black field for a typed line
 * or with a failure's caption, reason and footer. reportFailure then runs its own event loop until
 * a left press, Enter or Escape. A caller acts only after the user has dismissed the message, or
 * after the window closed or asked to close.
 */
#include "screens/front/failure_report.h"

#include "screens/common/navigation.h"
#include "ui/app.h"
#include "ui/help_line.h"
#include "ui/input_pump.h"
#include "ui/prompts.h"

namespace tevrin {

namespace {

// The welcome picture, the panel and its caption.
void drawCaptionPanel(Canvas& canvas, std::string_view caption) {
    drawWelcomePicture(canvas);
    drawBevelPanel(canvas, 47, 130, 546, 140, PanelPalette::Red);
    drawCentredShadowText(canvas, Font::Normal, caption, 320, kFailureCaptionY, TextColour::Gold);
}

} // namespace

void drawLinePanel(App& app, std::string_view caption) {
    Canvas& canvas = app.canvas;
    drawCaptionPanel(canvas, caption);
    drawBevelPanel(canvas, 64, 208, 514, 35, PanelPalette::Red);
    canvas.fillRect(kLineFieldX, kLineFieldY, kLineFieldRight, 239, kBlack);
}

void reportFailure(App& app, std::string_view caption, std::string_view reason, std::string_view footer) {
    Canvas& canvas = app.canvas;
    drawCaptionPanel(canvas, caption);
    // The reason is wrapped by its measured Normal-font width into the two lines the panel has,
    // each centred on x = 320.
    const HelpLines lines =
        wrapHelpText(reason, [&canvas](std::string_view text) { return canvas.textWidth(Font::Normal, text); });
    drawCentredShadowText(canvas, Font::Normal, lines.first, 320, kFailureReasonY[0], TextColour::White);
    drawCentredShadowText(canvas, Font::Normal, lines.second, 320, kFailureReasonY[1], TextColour::White);
    drawCentredShadowText(canvas, Font::Normal, footer, 320, kFailureFooterY, TextColour::Gold);
    markChanged(app);
    presentChanges(app);
    // A click, Enter or Escape goes on; so does a close request, which the next pass answers.
    while (app.platform.windowOpen() && !app.input.closeRequested) {
        const auto event = nextInputEvent(app, -1);
        // A wait that yields no event simply waits again.
        if (!event) continue;
        applyWaitEvent(app, *event);
        const bool leftPress = event->type == EventType::ButtonDown && event->button == MouseButton::Left;
        const bool answerKey =
            event->type == EventType::KeyDown && (event->key == Key::Enter || event->key == Key::Escape);
        if (leftPress || answerKey) break;
    }
    // The held key is cleared so that the Enter or Escape that dismissed the panel is not acted on
    // again by the next screen's pass.
    app.input.keyHeld = Key::None;
}

} // namespace tevrin
