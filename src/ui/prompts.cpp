#include "ui/prompts.h"

#include "ui/app.h"
#include "ui/canvas.h"

#include <array>

namespace tevrin {

namespace {

struct PaletteColours {
    PanelPalette palette;
    Rgb dark;
    Rgb light;
    Rgb face;
};

constexpr std::array<PaletteColours, 2> kPalettes = {{
    {PanelPalette::Red, {121, 52, 48}, {207, 125, 101}, {166, 89, 77}},
    {PanelPalette::Ochre, {97, 69, 52}, {247, 182, 105}, {174, 117, 60}},
}};

struct TextRgb {
    TextColour colour;
    Rgb rgb;
    bool centredToo; // the centred variant knows only gold and white
};

constexpr std::array<TextRgb, 6> kTextColours = {{
    {TextColour::Gold, kGold, true},
    {TextColour::White, kWhite, true},
    {TextColour::Thistle, {216, 191, 216}, false},
    {TextColour::Green, {0, 255, 0}, false},
    {TextColour::Cyan, {0, 255, 255}, false},
    {TextColour::Black, {0, 0, 0}, false},
}};

Rgb textRgb(TextColour colour, bool centred) {
    for (const TextRgb& entry : kTextColours)
        if (entry.colour == colour && (entry.centredToo || !centred)) return entry.rgb;
    return kShadow;
}

void drawShadowed(Canvas& canvas, Font font, std::string_view text, int x, int y, Rgb colour) {
    canvas.drawText(font, text, x - 2, y, kShadow);
    canvas.drawText(font, text, x, y + 2, kShadow);
    canvas.drawText(font, text, x, y, colour);
}

const PaletteColours& coloursOf(PanelPalette palette) {
    for (const PaletteColours& candidate : kPalettes)
        if (candidate.palette == palette) return candidate;
    return kPalettes[0];
}

} // namespace

KeyAnswer takeKeyAnswer(App& app) {
    const Key key = app.input.keyHeld;
    if (key != Key::Enter && key != Key::Escape) return KeyAnswer::None;
    app.input.keyHeld = Key::None;
    return key == Key::Enter ? KeyAnswer::Yes : KeyAnswer::No;
}

bool answerQuestionByKey(App& app, const Hotspot& yes, const Hotspot& no) {
    const KeyAnswer answer = takeKeyAnswer(app);
    if (answer == KeyAnswer::None) return false;
    const Hotspot& button = answer == KeyAnswer::Yes ? yes : no;
    button.onClick(app, button.arg);
    return true;
}

void drawBevelPanel(Canvas& canvas, int x, int y, int w, int h, PanelPalette palette) {
    const PaletteColours* p = &coloursOf(palette);
    canvas.fillRect(x, y, x + w, y + h, p->dark);
    canvas.fillRect(x, y, x + w - 4, y + h - 4, p->light);
    canvas.fillRect(x + 4, y + 4, x + w - 4, y + h - 4, p->face);
}

void drawBevelPanel(Canvas& canvas, const Rect& outer, PanelPalette palette) {
    drawBevelPanel(canvas, outer.x1, outer.y1, outer.x2 - outer.x1, outer.y2 - outer.y1, palette);
}

void drawSunkenFrame(Canvas& canvas, const Rect& outer, PanelPalette palette) {
    const PaletteColours& p = coloursOf(palette);
    canvas.fillRect(outer.x1, outer.y1, outer.x2, outer.y2, p.light);
    canvas.fillRect(outer.x1, outer.y1, outer.x2 - 4, outer.y2 - 4, p.dark);
}

void drawShadowText(Canvas& canvas, Font font, std::string_view text, int x, int y, TextColour colour) {
    drawShadowed(canvas, font, text, x, y, textRgb(colour, false));
}

void drawCentredShadowText(Canvas& canvas, Font font, std::string_view text, int cx, int y, TextColour colour) {
    drawShadowed(canvas, font, text, cx - canvas.textWidth(font, text) / 2, y, textRgb(colour, true));
}

void drawCentredShadowUtf8(Canvas& canvas, Font font, std::string_view utf8, int cx, int y, TextColour colour) {
    const int x = cx - canvas.measureUtf8(font, utf8).width / 2;
    canvas.drawUtf8Text(font, utf8, x - 2, y, kShadow);
    canvas.drawUtf8Text(font, utf8, x, y + 2, kShadow);
    canvas.drawUtf8Text(font, utf8, x, y, textRgb(colour, true));
}

void drawQuestionPanel(Canvas& canvas, std::string_view line1, std::string_view line2, std::string_view line3,
                       std::string_view caption1, std::string_view caption2) {
    drawBevelPanel(canvas, kQuestionPanel, PanelPalette::Red);
    for (const Rect& button : kQuestionButtons) drawBevelPanel(canvas, button, PanelPalette::Red);
    drawCentredShadowText(canvas, Font::Normal, line1, 320, 135, TextColour::Gold);
    drawCentredShadowText(canvas, Font::Normal, line2, 320, 160, TextColour::Gold);
    drawCentredShadowText(canvas, Font::Normal, line3, 320, 185, TextColour::Gold);
    drawCentredShadowText(canvas, Font::Normal, caption1, 240, 226, TextColour::White);
    drawCentredShadowText(canvas, Font::Normal, caption2, 400, 226, TextColour::White);
}

} // namespace tevrin
