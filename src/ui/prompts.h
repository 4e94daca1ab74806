#pragma once
// The drawn prompt panels and the modal one-line text input.

#include "ui/colour.h"
#include "ui/fonts.h"
#include "ui/hotspot.h"
#include "ui/rect.h"

#include <optional>
#include <string>
#include <string_view>

namespace tevrin {

struct App;
class Canvas;

// The palette of a raised panel: red for every prompt and button, ochre for
// the welcome menu.
enum class PanelPalette { Red, Ochre };
// The colours of shadowed text.
enum class TextColour { Gold, White, Thistle, Green, Cyan, Black };

// A raised panel, outer rectangle (x, y)-(x + w, y + h): 4-pixel light edge at
// top and left, dark edge at bottom and right, the face inside.
void drawBevelPanel(Canvas& canvas, int x, int y, int w, int h, PanelPalette palette);
// The same with the outer rectangle named.
void drawBevelPanel(Canvas& canvas, const Rect& outer, PanelPalette palette);
// A sunken frame around a picture, outer rectangle: 4-pixel dark edge at top
// and left, light edge at bottom and right; the inside is not drawn.
void drawSunkenFrame(Canvas& canvas, const Rect& outer, PanelPalette palette);
// Text with its shadow, top-left corner at (x, y).
void drawShadowText(Canvas& canvas, Font font, std::string_view text, int x, int y, TextColour colour);
// The same centred on cx; only gold and white are known, other colours draw in the shadow colour.
void drawCentredShadowText(Canvas& canvas, Font font, std::string_view text, int cx, int y, TextColour colour);
// The same for UTF-8 text (the program's own messages, "Conrad: health 34 → 120").
void drawCentredShadowUtf8(Canvas& canvas, Font font, std::string_view utf8, int cx, int y, TextColour colour);
// The question panel and its two buttons as drawn.
inline constexpr Rect kQuestionPanel{170, 125, 470, 275};
inline constexpr Rect kQuestionButtons[] = {{190, 225, 290, 255}, {350, 225, 450, 255}};
// Draws the question panel; the caller presents and hit-tests.
void drawQuestionPanel(Canvas& canvas, std::string_view line1, std::string_view line2, std::string_view line3,
                       std::string_view caption1, std::string_view caption2);

// Button rectangles of the question panel, for the owners' hit tests.
inline constexpr Rect kQuestionLeftButton{187, 233, 284, 259};
inline constexpr Rect kQuestionRightButton{345, 232, 445, 258};

// The answer a key gives to a question panel: Enter answers Yes (or OK, or the
// left button), Escape No (or Cancel). The key is consumed when it answers.
enum class KeyAnswer { None, Yes, No };
KeyAnswer takeKeyAnswer(App& app);
// The same for a panel whose two answers are its buttons: runs the click
// action of the button the key stands for; true when a key answered.
bool answerQuestionByKey(App& app, const Hotspot& yes, const Hotspot& no);

// Where a line is typed: the echo starts at (x, y) and stays left of `right`
// (inclusive); at most `maxChars` characters are taken. A refused character's
// reason is written in the small face from (noteX, noteY) to `right` (noteY
// below 0: a beep only).
struct LineField {
    int x = 0;
    int y = 0;
    int right = 0;
    std::size_t maxChars = 0;
    Rgb colour{};
    Rgb background{}; // opaque
    int noteX = 0;
    int noteY = -1;
};

inline constexpr std::size_t kNameChars = 10; // a character's name

// Modal line input in the field: printable characters are appended and echoed,
// Backspace removes the last one, Enter ends; other control keys are ignored. A
// character past the field's limit, or whose echo would pass the field's right
// edge, is refused with a beep, so the field shows exactly what is returned. A
// character the game cannot store (outside code page 1252: Ω, Я) is refused
// with a beep and the note "The game cannot store “Ω”: only Western European
// letters", which stays until the next key is taken.
// The caret blinks every 500 ms. Button presses meanwhile are consumed. Returns
// early (with what was typed) when the window closes or is asked to close.
// Text is code page 1252.
std::string readLine(App& app, const LineField& field);

// The help box with the prompt, one line of at most 10 characters typed after
// it, the box cleared again; returns the answer (maybe empty). Nothing when
// the window closed or was asked to close meanwhile: a half-typed answer is
// no answer.
std::optional<std::string> askText(App& app, std::string_view prompt);

} // namespace tevrin
