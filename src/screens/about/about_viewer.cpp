/*
 * Shows the About document a page at a time. aboutDocument loads the embedded ABOUT text once,
 * with the version filled in. aboutView moves the 1-based top line held in app.about by a command,
 * clamps it and redraws the frame and the visible rows. drawAboutLine parses and lays out each
 * row, then draws the cell outlines, the text and the logo in that order.
 */
#include "screens/about/about_viewer.h"

#include "gamedata/embedded_resources.h"
#include "gamedata/program_info.h"
#include "screens/about/about_markup.h"
#include "screens/about/about_state.h"
#include "screens/common/navigation.h"
#include "ui/app.h"
#include "ui/prompts.h"

#include <algorithm>

namespace tevrin {

namespace {

constexpr int kFirstRowY = 46;
constexpr int kRowStep = 18;
constexpr Rgb kCellOutline{121, 52, 48};

void drawPageFrame(App& app, int topLine, int lastTopLine) {
    Canvas& canvas = app.canvas;
    canvas.clear();
    drawBevelPanel(canvas, 0, 0, 640, 400, PanelPalette::Red);
    // The up arrow shows only when lines lie above the page, and the down arrow only when more lie
    // below.
    if (topLine > 1) canvas.drawImage("SAVU", 296, 8, 48, 30);
    if (topLine < lastTopLine) canvas.drawImage("SAVD", 296, 362, 48, 30);
    drawShadowText(canvas, Font::MonoUnderline, kAuthorWebPage, 385, 8, TextColour::Cyan);
    drawBevelPanel(canvas, 50, 362, 100, 30, PanelPalette::Red);
    drawCentredShadowText(canvas, Font::MonoLarge, "DUMP", 100, 366, TextColour::White);
    drawBevelPanel(canvas, 490, 362, 100, 30, PanelPalette::Red);
    drawCentredShadowText(canvas, Font::MonoLarge, "EXIT", 540, 366, TextColour::White);
}

} // namespace

std::string_view aboutDocument() {
    // The document names the program's version where it says "@VERSION@".
    static const std::string document = [] {
        const auto resource = findResource("ABOUT");
        // Without the resource the document is empty and splits into a single empty line.
        if (!resource) return std::string();
        std::string text(reinterpret_cast<const char*>(resource->data()), resource->size());
        constexpr std::string_view mark = "@VERSION@";
        // The search resumes after the inserted version, so a version containing the mark cannot
        // be replaced again.
        for (auto at = text.find(mark); at != std::string::npos; at = text.find(mark, at + kProgramVersion.size()))
            text.replace(at, mark.size(), kProgramVersion);
        return text;
    }();
    return document;
}

void drawAboutLine(Canvas& canvas, std::string_view text, int rowY) {
    const auto width = [&canvas](Font font, std::string_view piece) { return canvas.textWidth(font, piece); };
    const AboutRowLayout layout = layoutAboutLine(parseAboutLine(text, kAuthorEmail), rowY, width);
    // Outlines go first so the text is drawn over them.
    for (const CellOutline& cell : layout.cells)
        canvas.drawRectOutline(cell.x1, cell.y1, cell.x2, cell.y2, kCellOutline);
    for (const PlacedText& placed : layout.texts) {
        drawShadowText(canvas, placed.piece.font, placed.piece.text, placed.x, placed.y, placed.piece.colour);
    }
    for (const PlacedLogo& logo : layout.logo) canvas.drawImage("KESTRAL", logo.x, logo.y, kLogoWidth, kLogoHeight);
}

int aboutLastTopLine(int lineCount) {
    // A 40-line document gives a last top line of 26.
    return std::max(1, lineCount - 14); // a document of 15 lines or fewer has one page
}

void enterAboutViewer(App& app) {
    app.screen = Screen::About;
    aboutView(app, AboutCommand::FirstPage);
}

void aboutView(App& app, AboutCommand command) {
    const std::vector<std::string_view> lines = splitAboutLines(aboutDocument());
    const int lineCount = static_cast<int>(lines.size());
    const int lastTop = aboutLastTopLine(lineCount);
    int& top = app.about->topLine;
    switch (command) {
    case AboutCommand::FirstPage:
        top = 1;
        break;
    case AboutCommand::LastPage:
        top = lastTop;
        break;
    case AboutCommand::LineDown:
        // At either end the command returns without redrawing.
        if (top >= lastTop) return;
        ++top;
        break;
    case AboutCommand::LineUp:
        if (top <= 1) return;
        --top;
        break;
    }
    // Also brings a stored top line back into range when it lies outside.
    top = std::clamp(top, 1, lastTop);

    drawPageFrame(app, top, lastTop);
    // The last page may hold fewer rows than a full page.
    const int shown = std::min(kAboutPageLines, lineCount - top + 1);
    for (int k = 0; k < shown; ++k) {
        const int line = top - 1 + k;
        // Rows are 18 pixels apart from y 46, so the row at k = 3 sits at y 100.
        drawAboutLine(app.canvas, lines[static_cast<std::size_t>(line)], kFirstRowY + kRowStep * k);
    }
    markChanged(app);
}

} // namespace tevrin
