/*
 * Tests the About screen's markup. It checks how parseAboutLine turns a line into a kind, a
 * centring flag and pieces of font and colour, and how layoutAboutLine places pieces, table cells
 * and the address logo on a row using a fixed-width measure. It also checks that splitAboutLines
 * splits only on CR LF and that aboutPlainText strips the marks for export. The last test runs
 * that export over the embedded ABOUT resource with the real author address.
 */
#include "gamedata/embedded_resources.h"
#include "gamedata/program_info.h"
#include "screens/about/about_markup.h"
#include "ui/prompts.h"

#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

namespace tevrin {
namespace {

// The address passed to the parser in place of the author's, so lines that contain it become Email
// lines.
constexpr std::string_view kEmail = "kestral@example.org";

// Helpers that build expected pieces: body text defaults to gold in the plain mono face, bold and
// underlined change only the face, and headings are large and white.
AboutPiece body(std::string_view text, TextColour colour = TextColour::Gold) {
    return {std::string(text), Font::Mono, colour};
}
AboutPiece bold(std::string_view text, TextColour colour = TextColour::Gold) {
    return {std::string(text), Font::MonoBold, colour};
}
AboutPiece underlined(std::string_view text) {
    return {std::string(text), Font::MonoUnderline, TextColour::Gold};
}
AboutPiece heading(std::string_view text) {
    return {std::string(text), Font::MonoLarge, TextColour::White};
}

TEST(AboutMarkup, LinesBecomePieces) {
    struct Case {
        std::string_view line;
        AboutLineKind kind;
        bool centred;
        std::vector<AboutPiece> pieces;
    };
    // Each case gives the line, its expected kind, whether it is centred, and the exact pieces in
    // order. An empty line gives a Body line with no pieces.
    const Case cases[] = {
        // headings: "`" centres them, marks inside stay as they are
        {"`^The Party", AboutLineKind::Heading, true, {heading("The Party")}},
        {"^The Party", AboutLineKind::Heading, false, {heading("The Party")}},
        {"^A *b* @c", AboutLineKind::Heading, false, {heading("A *b* @c")}},
        {"{^Note", AboutLineKind::Heading, false, {heading("Note")}},
        // "`" on a line that is no heading is only removed
        {"`plain", AboutLineKind::Body, false, {body("plain")}},
        // bold and underlined words keep the text after the closing mark
        {"the *Character Status* can take",
         AboutLineKind::Body,
         false,
         {body("the "), bold("Character Status"), body(" can take")}},
        {"Then the character's *Name*, it may be up to 10 letters long",
         AboutLineKind::Body,
         false,
         {body("Then the character's "), bold("Name"), body(", it may be up to 10 letters long")}},
        {"_DUMP_ writes", AboutLineKind::Body, false, {underlined("DUMP"), body(" writes")}},
        // coloured words end at the next blank, or at the end of the line
        {"like @09h", AboutLineKind::Body, false, {body("like "), body("09h", TextColour::Green)}},
        {"a %Word and >0/1 here",
         AboutLineKind::Body,
         false,
         {body("a "), body("Word", TextColour::Cyan), body(" and "), body("0/1", TextColour::Black), body(" here")}},
        // a comment's body text is thistle
        {"{see *this*",
         AboutLineKind::Body,
         false,
         {body("see ", TextColour::Thistle), bold("this", TextColour::Thistle)}},
        // a mark without its partner is shown as it is
        {"5 * 3", AboutLineKind::Body, false, {body("5 * 3")}},
        // the address line keeps only what comes before the address
        {"Write *to* kestral@example.org soon", AboutLineKind::Email, false, {body("Write *to* ")}},
        {"{kestral@example.org", AboutLineKind::Email, false, {body("", TextColour::Thistle)}},
        // table rows: offset, type, name and value
        {"| @606 | %Byte | Current Map | >1 to 29",
         AboutLineKind::TableRow,
         false,
         {body("606 ", TextColour::Green), body("Byte ", TextColour::Cyan), body("Current Map ", TextColour::White),
          body("1 to 29", TextColour::Black)}},
        {"| @65 | %Word | Character #1 Status | >0/1 +64/128/256/4096",
         AboutLineKind::TableRow,
         false,
         {body("65 ", TextColour::Green), body("Word ", TextColour::Cyan),
          body("Character #1 Status ", TextColour::White), body("0/1 +64/128/256/4096", TextColour::Black)}},
        // a row cut short leaves the missing fields empty
        {"| @12",
         AboutLineKind::TableRow,
         false,
         {body("12", TextColour::Green), body("", TextColour::Cyan), body("", TextColour::White),
          body("", TextColour::Black)}},
        {"", AboutLineKind::Body, false, {}},
    };
    // Each expectation prints the source line on failure, so a failing case can be found among the
    // others.
    for (const Case& c : cases) {
        const AboutLine line = parseAboutLine(c.line, kEmail);
        EXPECT_EQ(line.kind, c.kind) << c.line;
        EXPECT_EQ(line.centred, c.centred) << c.line;
        EXPECT_EQ(line.pieces, c.pieces) << c.line;
    }
}

// A monospaced stand-in: 7 pixels a character, 9 in the large face.
int fakeWidth(Font font, std::string_view text) {
    // Sizes are counted in bytes, so the test lines keep to ASCII for the widths to match
    // characters.
    return static_cast<int>(text.size()) * (font == Font::MonoLarge ? 9 : 7);
}

std::vector<int> textXs(const AboutRowLayout& layout) {
    std::vector<int> xs;
    for (const PlacedText& text : layout.texts) xs.push_back(text.x);
    return xs;
}

TEST(AboutMarkup, PiecesArePlacedOnTheRow) {
    struct Case {
        std::string_view line;
        std::vector<int> xs;
    };
    // Text starts at x 8. "Centre" is 6 characters of 9 pixels, 54 in all, centred on 320, which
    // gives 293. In the bold case, "the " is 4 characters, putting the bold piece at 36, and "the
    // Character Status" is 20 characters, putting the last piece at 148.
    const Case cases[] = {
        {"`^Centre", {320 - 54 / 2}}, // 6 characters of 9 pixels
        {"^Left", {8}},
        {"the *Character Status* can take", {8, 8 + 4 * 7, 8 + 20 * 7}},
        {"| @606 | %Byte | Current Map | >1 to 29", {15, 73, 203, 437}},
    };
    for (const Case& c : cases) {
        // Row y 64 is passed in, and every placed text is expected at that same y.
        const AboutRowLayout layout = layoutAboutLine(parseAboutLine(c.line, kEmail), 64, fakeWidth);
        EXPECT_EQ(textXs(layout), c.xs) << c.line;
        for (const PlacedText& text : layout.texts) EXPECT_EQ(text.y, 64) << c.line;
    }
}

TEST(AboutMarkup, TableRowHasFourCellsAndAddressLineTheLogo) {
    const AboutRowLayout row = layoutAboutLine(parseAboutLine("| @0 | %Byte | X | >1", kEmail), 100, fakeWidth);
    // For a row at y 100 the cells span y 98 to 116 and sit edge to edge, each left edge equal to
    // the previous right edge, from 8 to 632.
    const std::vector<CellOutline> cells = {
        {8, 98, 60, 116}, {60, 98, 190, 116}, {190, 98, 424, 116}, {424, 98, 632, 116}};
    EXPECT_EQ(row.cells, cells);
    EXPECT_TRUE(row.logo.empty());

    const AboutRowLayout mail = layoutAboutLine(parseAboutLine("Write to kestral@example.org", kEmail), 100, fakeWidth);
    ASSERT_EQ(mail.logo.size(), 1U);
    // "Write to " is 9 characters of 7 pixels, so the logo starts at 8 + 63 = 71.
    EXPECT_EQ(mail.logo[0].x, 8 + 9 * 7); // right after "Write to "
    EXPECT_EQ(mail.logo[0].y, 98);
    EXPECT_TRUE(mail.cells.empty());
}

TEST(AboutMarkup, DocumentLinesAreSeparatedByCrLf) {
    // A trailing CR LF yields a final empty line, a bare LF does not split, and empty input is one
    // empty line.
    EXPECT_EQ(splitAboutLines("a\r\nb\r\n"), (std::vector<std::string_view>{"a", "b", ""}));
    EXPECT_EQ(splitAboutLines("a\nb"), (std::vector<std::string_view>{"a\nb"}));
    EXPECT_EQ(splitAboutLines(""), (std::vector<std::string_view>{""}));
}

TEST(AboutMarkup, PlainTextDropsTheMarksButKeepsTheAddress) {
    // Every mark disappears except "|", which is kept on a body line, and the address, which
    // contains a mark, survives both times. A CR LF is added after the last line.
    const std::string plain =
        aboutPlainText("`^Title\r\n{a *b* _c_ @d %e >f | g\r\nmail kestral@example.org or kestral@example.org", kEmail);
    EXPECT_EQ(plain, "Title\r\na b c d e f | g\r\nmail kestral@example.org or kestral@example.org\r\n");
}

TEST(AboutMarkup, ExportOfTheProgramsDocument) {
    // The document is the ABOUT resource built into the program; the test stops here if it is
    // absent.
    const auto resource = findResource("ABOUT");
    ASSERT_TRUE(resource);
    const std::string_view document(reinterpret_cast<const char*>(resource->data()), resource->size());
    std::string plain = aboutPlainText(document, kAuthorEmail);

    ASSERT_TRUE(plain.ends_with("\r\n\r\n")); // the document's own last CR LF, then the added one
    EXPECT_NE(plain.find(kAuthorEmail), std::string::npos);
    // Without the address no mark is left.
    for (std::size_t at = plain.find(kAuthorEmail); at != std::string::npos; at = plain.find(kAuthorEmail)) {
        plain.erase(at, kAuthorEmail.size());
    }
    // The address is removed first because it contains "@", one of the marks.
    EXPECT_EQ(plain.find_first_of("{`^>_*@%"), std::string::npos);
}

} // namespace
} // namespace tevrin
