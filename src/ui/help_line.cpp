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

void showHelpText(App& app, std::string_view text) {
    Canvas& canvas = app.canvas;
    const Font previous = canvas.font();
    canvas.selectFont(Font::Normal);
    app.help.text = text;
    const HelpLines lines = wrapHelpText(text, [&](std::string_view s) { return canvas.textWidth(s); });
    canvas.fillRect(kHelpBox.x1, kHelpBox.y1, kHelpBox.x2, kHelpBox.y2, kPanelBackground);
    canvas.drawText(lines.first, 186, 242, kWhite);
    canvas.drawText(lines.second, 186, 258, kWhite);
    canvas.selectFont(previous);
    markChanged(app, kHelpBox);
}

std::string showHelp(App& app, std::string_view name) {
    showHelpText(app, helpText(app, name));
    return std::string(name);
}

} // namespace tevrin
