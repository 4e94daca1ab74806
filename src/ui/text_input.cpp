#include "gamedata/cp1252.h"
#include "ui/app.h"
#include "ui/help_line.h"
#include "ui/prompts.h"

#include <algorithm>
#include <string>

namespace tevrin {

namespace {

constexpr int kCaretMs = 500;
constexpr int kCaretWidth = 2;

struct LineEdit {
    App& app;
    int x;
    int y;
    Rgb colour;
    Rgb background;
    std::string text;
    bool caretOn = false;
    int drawnWidth = 0; // what the last echo covered, caret included

    void draw() {
        Canvas& canvas = app.canvas;
        const int height = canvas.textHeight("");
        const int width = canvas.textWidth(text);
        canvas.fillRect(x, y, x + std::max(drawnWidth, width + kCaretWidth) - 1, y + height - 1, background);
        canvas.drawTextOpaque(text, x, y, colour, background);
        if (caretOn) canvas.fillRect(x + width, y, x + width + kCaretWidth - 1, y + height - 1, colour);
        drawnWidth = width + kCaretWidth;
        present(app);
    }

    // Typed characters arrive as UTF-8; the echo must stay inside the window.
    void type(std::string_view utf8) {
        for (char c : utf8ToCp1252(utf8)) {
            if (static_cast<unsigned char>(c) < 32) continue;
            if (static_cast<int>(text.size()) >= kMaxLineInput) continue;
            std::string longer = text + c;
            if (x + app.canvas.textWidth(longer) > Canvas::kWidth) {
                app.platform.beep();
                continue;
            }
            text = std::move(longer);
        }
    }
};

} // namespace

std::string readLine(App& app, int x, int y, Rgb colour, Rgb background) {
    LineEdit edit{app, x, y, colour, background, {}};
    edit.caretOn = true;
    edit.draw();
    std::uint64_t nextBlink = app.platform.nowMs() + kCaretMs;
    while (app.platform.windowOpen()) {
        const std::uint64_t now = app.platform.nowMs();
        if (now >= nextBlink) {
            edit.caretOn = !edit.caretOn;
            edit.draw();
            nextBlink = now + kCaretMs;
            continue;
        }
        auto event = nextInputEvent(app, static_cast<int>(nextBlink - now));
        if (!event) continue;
        applyEvent(app, *event);
        if (event->type == EventType::TextInput) {
            edit.type(event->text);
        } else if (event->type == EventType::KeyDown && event->key == Key::Enter) {
            break;
        } else if (event->type == EventType::KeyDown && event->key == Key::Backspace) {
            if (edit.text.empty()) continue;
            edit.text.pop_back();
        } else {
            continue;
        }
        edit.draw();
    }
    edit.caretOn = false;
    edit.draw();
    return edit.text;
}

std::string askText(App& app, std::string_view prompt) {
    Canvas& canvas = app.canvas;
    canvas.fillRect(kHelpBox.x1, kHelpBox.y1, kHelpBox.x2, kHelpBox.y2, kPanelBackground);
    present(app);
    canvas.drawTextOpaque(prompt, 186, 250, kWhite, kPanelBackground);
    std::string answer = readLine(app, 186 + canvas.textWidth(prompt), 250, kWhite, kPanelBackground);
    if (answer.size() > kAskTextKept) answer.resize(kAskTextKept);
    canvas.fillRect(kHelpBox.x1, kHelpBox.y1, kHelpBox.x2, kHelpBox.y2, kPanelBackground);
    present(app);
    return answer;
}

} // namespace tevrin
