#include "ui/help_line.h"

#include "ui/app.h"

namespace tevrin {

HelpLines wrapHelpText(std::string_view text, const std::function<int(std::string_view)>& width) {
    std::string first(text);
    std::string second;
    while (width(first) > kHelpLineWidth) {
        const auto blank = first.rfind(' ');
        if (blank == std::string::npos) {
            second = first + " " + second;
            first.clear();
            break;
        }
        second = first.substr(blank + 1) + " " + second;
        first.resize(blank);
    }
    while (!second.empty() && width(second) > kHelpLineWidth) second.pop_back();
    while (!second.empty() && second.back() == ' ') second.pop_back();
    return {first, second};
}

namespace {

enum class Encoding { Cp1252, Utf8 };

// Measuring and drawing use the same encoding, so the wrap matches what is drawn; the text is also
// stored in help.text.
void drawHelpLines(App& app, std::string_view text, Encoding encoding) {
    Canvas& canvas = app.canvas;
    app.help.text = text;
    const bool utf8 = encoding == Encoding::Utf8;
    const HelpLines lines = wrapHelpText(text, [&](std::string_view s) {
        return utf8 ? canvas.measureUtf8(Font::Normal, s).width : canvas.textWidth(Font::Normal, s);
    });
    canvas.fillRect(kHelpBox.x1, kHelpBox.y1, kHelpBox.x2, kHelpBox.y2, kPanelBackground);
    for (const auto& [line, y] : {std::pair{&lines.first, 242}, std::pair{&lines.second, 258}})
        utf8 ? canvas.drawUtf8Text(Font::Normal, *line, 186, y, kWhite)
             : canvas.drawText(Font::Normal, *line, 186, y, kWhite);
    markChanged(app, kHelpBox);
}

} // namespace

void showHelpText(App& app, std::string_view text) {
    // With -1 stored, messageHolds is true only while the pointer itself reads (-1, -1).
    app.help.messageX = app.help.messageY = -1;
    drawHelpLines(app, text, Encoding::Cp1252);
}

// Clearing hovered makes the hotspot under the pointer show its help again once the message stops
// holding, even when it is the same hotspot as before.
void showMessage(App& app, std::string_view utf8) {
    app.help.hovered.clear();
    app.help.messageX = app.input.x;
    app.help.messageY = app.input.y;
    drawHelpLines(app, utf8, Encoding::Utf8);
}

bool messageHolds(const App& app) {
    return app.help.messageX == app.input.x && app.help.messageY == app.input.y;
}

std::string showHelp(App& app, std::string_view name) {
    // Without helpTextOf the help line is drawn empty.
    showHelpText(app, app.helpTextOf ? app.helpTextOf(app, name) : std::string());
    return std::string(name);
}

} // namespace tevrin
