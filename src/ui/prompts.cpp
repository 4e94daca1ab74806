#include "ui/prompts.h"

#include "ui/app.h"
#include "ui/canvas.h"

#include <array>

namespace tevrin {

namespace {

struct Palette {
    int code;
    Rgb dark;
    Rgb light;
    Rgb face;
};

constexpr std::array<Palette, 2> kPalettes = {{
    {kPaletteRed, {121, 52, 48}, {207, 125, 101}, {166, 89, 77}},
    {kPaletteOchre, {97, 69, 52}, {247, 182, 105}, {174, 117, 60}},
}};

struct TextColour {
    int code;
    Rgb colour;
    bool centredToo; // the centred variant knows only gold and white
};

constexpr std::array<TextColour, 6> kTextColours = {{
    {kTextGold, kGold, true},
    {kTextWhite, kWhite, true},
    {kTextThistle, {216, 191, 216}, false},
    {kTextGreen, {0, 255, 0}, false},
    {kTextCyan, {0, 255, 255}, false},
    {kTextBlack, {0, 0, 0}, false},
}};

Rgb textColour(int code, bool centred) {
    for (const TextColour& entry : kTextColours)
        if (entry.code == code && (entry.centredToo || !centred)) return entry.colour;
    return kShadow;
}

void drawShadowed(Canvas& canvas, std::string_view text, int x, int y, Rgb colour) {
    canvas.drawText(text, x - 2, y, kShadow);
    canvas.drawText(text, x, y + 2, kShadow);
    canvas.drawText(text, x, y, colour);
}

} // namespace

bool answerQuestionByKey(App& app, const Hotspot& yes, const Hotspot& no) {
    const Key key = app.input.keyHeld;
    if (key != Key::Enter && key != Key::Escape) return false;
    app.input.keyHeld = Key::None;
    const Hotspot& answer = key == Key::Enter ? yes : no;
    answer.onClick(app, answer.arg);
    return true;
}

void drawBevelPanel(Canvas& canvas, int x, int y, int w, int h, int palette) {
    const Palette* p = &kPalettes[0];
    for (const Palette& candidate : kPalettes)
        if (candidate.code == palette) p = &candidate;
    canvas.fillRect(x, y, x + w, y + h, p->dark);
    canvas.fillRect(x, y, x + w - 4, y + h - 4, p->light);
    canvas.fillRect(x + 4, y + 4, x + w - 4, y + h - 4, p->face);
}

void drawShadowText(Canvas& canvas, std::string_view text, int x, int y, int colourCode) {
    drawShadowed(canvas, text, x, y, textColour(colourCode, false));
}

void drawCentredShadowText(Canvas& canvas, std::string_view text, int cx, int y, int colourCode) {
    drawShadowed(canvas, text, cx - canvas.textWidth(text) / 2, y, textColour(colourCode, true));
}

void drawQuestionPanel(Canvas& canvas, std::string_view line1, std::string_view line2, std::string_view line3,
                       std::string_view caption1, std::string_view caption2) {
    drawBevelPanel(canvas, 170, 125, 300, 150, kPaletteRed);
    drawBevelPanel(canvas, 190, 225, 100, 30, kPaletteRed);
    drawBevelPanel(canvas, 350, 225, 100, 30, kPaletteRed);
    drawCentredShadowText(canvas, line1, 320, 135, kTextGold);
    drawCentredShadowText(canvas, line2, 320, 160, kTextGold);
    drawCentredShadowText(canvas, line3, 320, 185, kTextGold);
    drawCentredShadowText(canvas, caption1, 240, 226, kTextWhite);
    drawCentredShadowText(canvas, caption2, 400, 226, kTextWhite);
}

} // namespace tevrin
