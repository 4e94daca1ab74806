/*
 * Reads one line of typed text into a fixed field on screen with a blinking caret. Each typed
 * character is converted to CP1252, and characters the encoding lacks, or that would overflow the
 * field's character count or pixel width, are refused with a beep. readLine runs its own wait
 * loop, redrawing through LineEdit::draw after each accepted change and on each blink, and it ends
 * on Enter or when the window closes. askText clears the help box, shows a prompt and places the
 * field right after it.
 */
#include "gamedata/cp1252.h"
#include "ui/app.h"
#include "ui/help_line.h"
#include "ui/input_pump.h"
#include "ui/prompts.h"

#include <algorithm>
#include <string>

namespace tevrin {

namespace {

// The caret toggles every 500 ms and is drawn 2 pixels wide just after the text.
constexpr int kCaretMs = 500;
constexpr int kCaretWidth = 2;

// Holds references to App and the field, so it must not outlive the readLine call that makes it.
struct LineEdit {
    App& app;
    const LineField& field;
    std::string text;
    bool caretOn = false;
    int drawnWidth = 0; // what the last echo covered, caret included
    std::string note;   // UTF-8: why the last character was refused, or nothing

    void draw() {
        Canvas& canvas = app.canvas;
        const int height = canvas.textHeight(Font::Normal, "");
        const int width = canvas.textWidth(Font::Normal, text);
        const int x = field.x;
        const int y = field.y;
        // Clears up to the wider of the previous echo and the new one, so shortened text leaves no
        // stale pixels. For example, after Backspace takes the text from 50 to 43 pixels, the old
        // 52 pixels (text plus caret) are still cleared. The span is clamped at field.right.
        const int covered = std::min(x + std::max(drawnWidth, width + kCaretWidth) - 1, field.right);
        canvas.fillRect(x, y, covered, y + height - 1, field.background);
        canvas.drawTextOpaque(Font::Normal, text, x, y, field.colour, field.background);
        const int caretRight = std::min(x + width + kCaretWidth - 1, field.right);
        // The caret is skipped when clamping at field.right leaves it no room, that is, when
        // caretRight falls below x + width.
        if (caretOn && caretRight >= x + width) canvas.fillRect(x + width, y, caretRight, y + height - 1, field.colour);
        drawnWidth = width + kCaretWidth;
        markChanged(app, {x, y, field.right, y + height - 1});
        // A negative noteY means the field has no note line.
        if (field.noteY >= 0) drawNote();
        presentChanges(app); // the input waits for the next key over this frame
    }

    void drawNote() {
        Canvas& canvas = app.canvas;
        const int bottom = field.noteY + canvas.textHeight(Font::Small, "") - 1;
        canvas.fillRect(field.noteX, field.noteY, field.right, bottom, field.background);
        canvas.drawUtf8Text(Font::Small, note, field.noteX, field.noteY, field.colour);
        markChanged(app, {field.noteX, field.noteY, field.right, bottom});
    }

    // Typed characters arrive as UTF-8, one or more; the echo must stay inside the field.
    void type(std::string_view utf8) {
        note.clear();
        // Splits the input into single characters by taking a lead byte together with the 10xxxxxx
        // continuation bytes after it.
        for (std::size_t at = 0; at < utf8.size();) {
            std::size_t length = 1;
            while (at + length < utf8.size() && (static_cast<unsigned char>(utf8[at + length]) & 0xC0) == 0x80)
                ++length;
            const std::string_view typed = utf8.substr(at, length);
            at += length;
            if (!fitsCp1252(typed)) {
                note = "The game cannot store \u201C" + std::string(typed) + "\u201D: only Western European letters";
                app.platform.beep();
                continue;
            }
            const std::string c = utf8ToCp1252(typed);
            // Control characters (below 32 once converted) are dropped without a beep or a note.
            if (static_cast<unsigned char>(c[0]) < 32) continue;
            std::string longer = text + c;
            // Both limits are checked on the candidate text: its byte count, which equals its
            // character count in CP1252, and its pixel width, so the echo never passes
            // field.right.
            if (longer.size() > field.maxChars ||
                field.x + app.canvas.textWidth(Font::Normal, longer) > field.right + 1) {
                app.platform.beep();
                continue;
            }
            text = std::move(longer);
        }
    }
};

} // namespace

std::string readLine(App& app, const LineField& field) {
    // caretOn starts true so the caret shows at once; the first blink turns it off 500 ms later.
    LineEdit edit{app, field, {}, false, 0, {}};
    edit.caretOn = true;
    edit.draw();
    std::uint64_t nextBlink = app.platform.nowMs() + kCaretMs;
    while (app.platform.windowOpen() && !app.input.closeRequested) {
        const std::uint64_t now = app.platform.nowMs();
        // A blink is due, so the caret is toggled and redrawn, and then the loop restarts to work
        // out the new wait.
        if (now >= nextBlink) {
            edit.caretOn = !edit.caretOn;
            edit.draw();
            nextBlink = now + kCaretMs;
            continue;
        }
        // The wait lasts at most until the next blink, so the caret keeps blinking while no key is
        // pressed.
        auto event = nextInputEvent(app, static_cast<int>(nextBlink - now));
        if (!event) continue;
        applyWaitEvent(app, *event);
        if (event->type == EventType::TextInput) {
            edit.type(event->text);
        } else if (event->type == EventType::KeyDown && event->key == Key::Enter) {
            break;
        } else if (event->type == EventType::KeyDown && event->key == Key::Backspace) {
            if (edit.text.empty()) continue;
            // Removes one CP1252 byte, which is one character. The refusal note is cleared along
            // with it.
            edit.text.pop_back();
            edit.note.clear();
        } else {
            // Other events change nothing on screen, so they skip the redraw below.
            continue;
        }
        edit.draw();
    }
    // The last draw hides the caret before the text is returned, also when the loop ended because
    // the window closed.
    edit.caretOn = false;
    edit.draw();
    return edit.text;
}

std::optional<std::string> askText(App& app, std::string_view prompt) {
    Canvas& canvas = app.canvas;
    canvas.fillRect(kHelpBox.x1, kHelpBox.y1, kHelpBox.x2, kHelpBox.y2, kPanelBackground);
    markChanged(app);
    canvas.drawTextOpaque(Font::Normal, prompt, 186, 250, kWhite, kPanelBackground);
    // The field starts right after the prompt and ends at the help box's right edge. Its note line
    // sits below it, at x 186, y 266.
    const std::string answer = readLine(app, {186 + canvas.textWidth(Font::Normal, prompt), 250, kHelpBox.x2,
                                              kNameChars, kWhite, kPanelBackground, 186, 266});
    canvas.fillRect(kHelpBox.x1, kHelpBox.y1, kHelpBox.x2, kHelpBox.y2, kPanelBackground);
    markChanged(app);
    // When the window was closed while typing, nullopt is returned rather than the partial text.
    if (!app.platform.windowOpen() || app.input.closeRequested) return std::nullopt;
    return answer;
}

} // namespace tevrin
