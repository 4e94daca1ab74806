#pragma once
// The About document's line mark-up, read into drawable pieces and placed on a
// row, without drawing: the viewer draws what this gives, tests read it.
//
// A line may start with "`" (centre it, if it is a heading), then "{" (comment:
// thistle body text), then "^" (heading, 12-point white, no inline marks).
// Otherwise a line holding the author's e-mail address shows the text before
// it and the logo; a line starting with "|" is a table row of four cells; any
// other line is body text where "@word" is green, "%word" cyan, ">word" black,
// "*text*" bold and "_text_" underlined.

#include "ui/fonts.h"
#include "ui/prompts.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace tevrin {

struct AboutPiece {
    std::string text; // code page 1252, marks removed
    Font font = Font::Mono;
    TextColour colour = TextColour::Gold;
    friend bool operator==(const AboutPiece&, const AboutPiece&) = default;
};

enum class AboutLineKind { Body, Heading, Email, TableRow };

struct AboutLine {
    AboutLineKind kind = AboutLineKind::Body;
    bool centred = false; // headings only
    // Body: the pieces from left to right. Heading: the title. Email: the text
    // before the address. Table row: offset, type, name and value.
    std::vector<AboutPiece> pieces;
};

AboutLine parseAboutLine(std::string_view line, std::string_view authorEmail);

// The document's lines: the pieces between CR LF separators, so a document
// ending in CR LF has an empty last line.
std::vector<std::string_view> splitAboutLines(std::string_view document);

struct PlacedText {
    AboutPiece piece;
    int x = 0;
    int y = 0;
};
struct CellOutline {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    friend bool operator==(const CellOutline&, const CellOutline&) = default;
};
struct PlacedLogo {
    int x = 0;
    int y = 0;
};

struct AboutRowLayout {
    std::vector<PlacedText> texts;
    std::vector<CellOutline> cells;
    std::vector<PlacedLogo> logo; // empty, or the one KESTRAL picture
};

inline constexpr int kLogoWidth = 100;
inline constexpr int kLogoHeight = 15;

using TextWidthFn = std::function<int(Font, std::string_view)>;

// The document as plain text for the export: every mark character removed,
// the author's address (which loses its "@" with them) put back, one CR LF
// added at the end.
std::string aboutPlainText(std::string_view document, std::string_view authorEmail);

// Where the line's pieces, cell outlines and logo go on a row whose text top is rowY.
AboutRowLayout layoutAboutLine(const AboutLine& line, int rowY, const TextWidthFn& width);

} // namespace tevrin
