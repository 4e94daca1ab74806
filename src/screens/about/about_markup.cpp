/*
 * Parses the About document's mark-up into pieces, each with a font and colour, and places those
 * pieces on a row. parseAboutLine strips the prefix marks in a fixed order, then classifies the
 * rest as a heading, e-mail line, table row or body. layoutAboutLine converts the result into
 * positions, measuring text through the caller's width function. splitAboutLines and
 * aboutPlainText work on the whole document. takeUntil and skipPast share a cursor index that each
 * one moves forward.
 */
#include "screens/about/about_markup.h"

#include "ui/prompts.h"

#include <array>

namespace tevrin {

namespace {

constexpr int kLeftMargin = 8;
constexpr int kPageCentreX = 320;

// Table cells: where each field's text starts, and the cell borders.
constexpr std::array<int, 4> kFieldX = {15, 73, 203, 437};
// Five edges bound the four cells, one per table field.
constexpr std::array<int, 5> kCellEdges = {8, 60, 190, 424, 632};

// Strips at most one mark character.
bool consumePrefix(std::string_view& line, char mark) {
    if (line.empty() || line.front() != mark) return false;
    line.remove_prefix(1);
    return true;
}

// The text after `from` up to (not including) the next `stop`, or to the end;
// `from` moves to that stop.
std::string_view takeUntil(std::string_view line, std::size_t& from, char stop) {
    if (from >= line.size()) {
        from = line.size();
        return {};
    }
    // When stop is absent, find gives npos and min turns it into the end of the line.
    const std::size_t end = std::min(line.find(stop, from), line.size());
    const std::string_view text = line.substr(from, end - from);
    from = end;
    return text;
}

// Moves `from` just past the next `mark`; false (and `from` at the end) when there is none.
bool skipPast(std::string_view line, std::size_t& from, char mark) {
    // The guard keeps find from starting past the end.
    const std::size_t at = from < line.size() ? line.find(mark, from) : std::string_view::npos;
    from = at == std::string_view::npos ? line.size() : at + 1;
    return at != std::string_view::npos;
}

std::vector<AboutPiece> tableFields(std::string_view row) {
    std::size_t at = 0;
    std::string offset, type, name, value;
    // For "|@12|%u8| x|>3": "12" is taken, then "u8", then the step of two skips "|" and the blank
    // to give "x", then "3". A row with no "@" leaves the cursor at the end, so all four fields
    // stay empty.
    if (skipPast(row, at, '@')) offset = takeUntil(row, at, '|');
    if (skipPast(row, at, '%')) type = takeUntil(row, at, '|');
    if (at < row.size()) { // at the "|" after the type: the name starts two further on
        at += 2;
        name = takeUntil(row, at, '|');
    }
    if (skipPast(row, at, '>')) value = row.substr(at);
    return {{offset, Font::Mono, TextColour::Green},
            {type, Font::Mono, TextColour::Cyan},
            {name, Font::Mono, TextColour::White},
            {value, Font::Mono, TextColour::Black}};
}

TextColour wordColour(char mark) {
    switch (mark) {
    // ">" falls through to the default, black.
    case '@':
        return TextColour::Green;
    case '%':
        return TextColour::Cyan;
    default:
        return TextColour::Black;
    }
}

// Plain characters collect until a mark. A word mark ends at the next blank, and that blank stays
// in the plain text, so "see @Name now" gives "see " in the body colour, "Name" in green and "
// now" in the body colour. Empty pieces are dropped. Marks inside bold or underlined text are not
// read.
std::vector<AboutPiece> bodyPieces(std::string_view text, TextColour bodyColour) {
    std::vector<AboutPiece> pieces;
    std::string plain;
    const auto add = [&pieces](std::string_view piece, Font font, TextColour colour) {
        if (!piece.empty()) pieces.push_back({std::string(piece), font, colour});
    };
    const auto flushPlain = [&] {
        add(plain, Font::Mono, bodyColour);
        plain.clear();
    };
    std::size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        if (c == '@' || c == '%' || c == '>') {
            flushPlain();
            ++i;
            add(takeUntil(text, i, ' '), Font::Mono, wordColour(c)); // drawing goes on with the blank
            continue;
        }
        if (c == '*' || c == '_') {
            // The closing partner must be the same character.
            const std::size_t close = text.find(c, i + 1);
            if (close != std::string_view::npos) {
                flushPlain();
                add(text.substr(i + 1, close - i - 1), c == '*' ? Font::MonoBold : Font::MonoUnderline, bodyColour);
                i = close + 1;
                continue;
            }
            // A mark without its closing partner is shown as it is.
        }
        plain += c;
        ++i;
    }
    flushPlain();
    return pieces;
}

} // namespace

AboutLine parseAboutLine(std::string_view line, std::string_view authorEmail) {
    AboutLine parsed;
    // The marks are only recognised in this order: a "`" after "{" is not taken as centring.
    const bool centre = consumePrefix(line, '`');
    const TextColour bodyColour = consumePrefix(line, '{') ? TextColour::Thistle : TextColour::Gold;
    if (consumePrefix(line, '^')) {
        parsed.kind = AboutLineKind::Heading;
        parsed.centred = centre;
        // The heading keeps the rest of the line as it is, with any inline marks unread.
        parsed.pieces.push_back({std::string(line), Font::MonoLarge, TextColour::White});
        return parsed;
    }
    // An empty address would be found at position 0, so it switches this case off. Only the text
    // before the address is kept.
    if (const std::size_t at = authorEmail.empty() ? std::string_view::npos : line.find(authorEmail);
        at != std::string_view::npos) {
        parsed.kind = AboutLineKind::Email;
        parsed.pieces.push_back({std::string(line.substr(0, at)), Font::Mono, bodyColour});
        return parsed;
    }
    if (line.starts_with('|')) {
        parsed.kind = AboutLineKind::TableRow;
        parsed.pieces = tableFields(line);
        return parsed;
    }
    parsed.pieces = bodyPieces(line, bodyColour);
    return parsed;
}

std::vector<std::string_view> splitAboutLines(std::string_view document) {
    std::vector<std::string_view> lines;
    std::size_t from = 0;
    for (;;) {
        // "a\r\nb\r\n" gives "a", "b" and an empty last line.
        const std::size_t end = document.find("\r\n", from);
        if (end == std::string_view::npos) {
            lines.push_back(document.substr(from));
            return lines;
        }
        lines.push_back(document.substr(from, end - from));
        from = end + 2;
    }
}

namespace {

// Includes "@", which is why an e-mail address loses a character when the marks are removed.
constexpr std::string_view kMarkCharacters = "{`^>_*@%";

std::string withoutMarks(std::string_view text) {
    std::string plain;
    plain.reserve(text.size());
    for (const char c : text) {
        if (kMarkCharacters.find(c) == std::string_view::npos) plain += c;
    }
    return plain;
}

} // namespace

std::string aboutPlainText(std::string_view document, std::string_view authorEmail) {
    std::string plain = withoutMarks(document);
    const std::string lostAddress = withoutMarks(authorEmail);
    // Only an address that stripping changed is looked for. Each occurrence of its stripped form
    // is replaced by the full address, and the text after the last match is appended.
    if (!lostAddress.empty() && lostAddress != authorEmail) {
        std::string restored;
        std::size_t from = 0;
        for (std::size_t at = plain.find(lostAddress); at != std::string::npos; at = plain.find(lostAddress, from)) {
            restored.append(plain, from, at - from).append(authorEmail);
            from = at + lostAddress.size();
        }
        plain = restored.append(plain, from);
    }
    return plain + "\r\n";
}

AboutRowLayout layoutAboutLine(const AboutLine& line, int rowY, const TextWidthFn& width) {
    AboutRowLayout layout;
    switch (line.kind) {
    case AboutLineKind::Heading: {
        const AboutPiece& title = line.pieces.front();
        // Centres the heading on x 320 using half its measured width.
        const int x = line.centred ? kPageCentreX - width(title.font, title.text) / 2 : kLeftMargin;
        layout.texts.push_back({title, x, rowY});
        break;
    }
    case AboutLineKind::Email: {
        const AboutPiece& before = line.pieces.front();
        layout.texts.push_back({before, kLeftMargin, rowY});
        // The logo starts where the measured text ends, 2 pixels above the text top.
        layout.logo.push_back({kLeftMargin + width(before.font, before.text), rowY - 2});
        break;
    }
    case AboutLineKind::TableRow:
        for (std::size_t field = 0; field < line.pieces.size(); ++field) {
            layout.texts.push_back({line.pieces[field], kFieldX[field], rowY});
        }
        for (std::size_t cell = 0; cell + 1 < kCellEdges.size(); ++cell) {
            // Each cell spans from 2 pixels above the text top to 16 below it.
            layout.cells.push_back({kCellEdges[cell], rowY - 2, kCellEdges[cell + 1], rowY + 16});
        }
        break;
    case AboutLineKind::Body: {
        int x = kLeftMargin;
        for (const AboutPiece& piece : line.pieces) {
            layout.texts.push_back({piece, x, rowY});
            // Pieces sit edge to edge, each advanced by the measured width of the one before.
            x += width(piece.font, piece.text);
        }
        break;
    }
    }
    return layout;
}

} // namespace tevrin
