/*
 * Tests the text dump of a save record against a hand-written fixture, and checks that
 * writeTextDump puts the dump beside the saves as a .TXT file. Further tests check that control
 * characters in names come out escaped, and that a symbolic link at the dump's path is replaced
 * rather than written through. smallRecord and smallCatalogue supply the same record and three-row
 * catalogue to every test. linesOf splits on CR LF so that a mismatch is reported by line number
 * before the whole text is compared.
 */
#include "save/odl.h"
#include "save/save_set.h"
#include "save/text_dump.h"
#include "save_fixture.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

using namespace tevrin;

namespace {

// The record whose dump tests/fixtures/dump_small.txt shows, written by hand.
Sav smallRecord() {
    // The third character is left all zero with an empty name, so the dump's handling of an empty
    // slot is part of the fixture.
    Sav sav;
    sav.chrSelected = 1;
    sav.chrStatus = {1, 4097, 0};
    sav.chrName = {"Conrad", "Abcdefghij", ""};
    sav.chrBodyType = {0, 4, 0};
    sav.chrCharacter = {5, 9, 0};
    sav.chrVoice = {26, 20, 0};
    sav.chrHPcur = {46, 65535, 0};
    sav.chrHPmax = {46, 100, 0};
    sav.chrMPcur = {12, 0, 0};
    sav.chrMPmax = {12, 7, 0};
    sav.chrSword = {1, 399, 0};
    sav.chrShield = {2, 0, 0};
    sav.chrArmor = {3, 0, 0};
    sav.chrSandals = {4, 0, 0};
    sav.chrLeftRing = {0, 5, 0};
    sav.chrFighter = {2, 0, 0};
    sav.chrRogue = {1, 0, 0};
    sav.chrMage = {1, 9, 0};
    sav.locMap = 22;
    sav.locX = 143;
    sav.locY = 2;
    sav.locDirection = 3;
    sav.magCurSpell = 2;
    sav.magSpells = {0, 96, 3, 255, 255, 255, 12};
    sav.specialItems = 42;
    sav.money = 1234;
    sav.backpackFirst = 5;
    sav.backpackItems[0] = 1;
    sav.backpackItems[1] = 2;
    sav.backpackItems[13] = 399;
    sav.backpackItems[47] = 65535;
    // Every ODL entry starts free, so only the seven entries set below differ. Entry 2 being all
    // zeros yet "not free" shows that kFreeEntry is not all zeros.
    sav.ODL.fill(kFreeEntry);
    // Going by the comments, the code is the second byte plus 256 when the third byte is 1: 0x1B
    // with 1 gives 27 + 256 = 283, and 0x0E with 1 gives 14 + 256 = 270.
    sav.ODL[0] = {0xFF, 0x12, 0x00, 0x00, 0x00};   // code 18
    sav.ODL[1] = {0x03, 0x1B, 0x01, 0x05, 0x00};   // code 283: illegal object
    sav.ODL[2] = {0x00, 0x00, 0x00, 0x00, 0x00};   // code 0, not free
    sav.ODL[3] = {0xFF, 0x06, 0x00, 0x00, 0x00};   // code 6: no catalogue row
    sav.ODL[4] = {0xFF, 0x2D, 0x00, 0x09, 0x00};   // code 45: a name longer than 20
    sav.ODL[5] = {0x00, 0x00, 0x00, 0x00, 0x81};   // code 0, not free
    sav.ODL[396] = {0xFF, 0x0E, 0x01, 0x00, 0x00}; // code 270: no catalogue row
    return sav;
}

ItemCatalogue smallCatalogue() {
    // Only codes 0, 18 and 45 get rows, so ODL codes 6 and 270 fall on missing rows. Row 45's name
    // "Dagger \"Riposte\" of Doom!" is 25 characters, over the 20 the record comments mention. The
    // last row has no closing CR LF.
    return parseCatalogue("0,0,Misc,Illegal object,0,0\r\n18,4,Melee,Saber \"Cougar\",3,0\r\n"
                          "45,7,Melee,Dagger \"Riposte\" of Doom!,5,25");
}

std::string readFixture(const char* name) {
    // Binary mode keeps the fixture's CR LF pairs intact for the exact comparison. A missing file
    // yields an empty string, which the caller's ASSERT_FALSE catches.
    std::ifstream in(std::filesystem::path(TEVRIN_SOURCE_DIR) / "tests" / "fixtures" / name, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<std::string> linesOf(const std::string& text) {
    // Only CR LF ends a line, and a lone LF stays inside its line. A trailing piece gets a marker,
    // so "a\r\nb" gives {"a", "b <- not ended by CR LF"}, "a\r\n" gives {"a"} and "" gives no
    // lines.
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(text.substr(start, end - start));
    if (start != text.size()) lines.push_back(text.substr(start) + " <- not ended by CR LF");
    return lines;
}

TEST(TextDump, MatchesTheHandWrittenDumpLineByLine) {
    const std::string expected = readFixture("dump_small.txt");
    ASSERT_FALSE(expected.empty());
    const std::string dump = textDump(smallRecord(), smallCatalogue(), {true, true, false});

    const auto want = linesOf(expected);
    const auto got = linesOf(dump);
    // Comparing line by line first names the first differing line number. The count and whole-text
    // checks then catch extra lines and line-end differences.
    for (std::size_t i = 0; i < std::min(want.size(), got.size()); ++i) EXPECT_EQ(got[i], want[i]) << "line " << i + 1;
    EXPECT_EQ(got.size(), want.size());
    EXPECT_EQ(dump, expected); // also every CR LF
}

// Writes the dump for slot 1, whose file is _SAVE001.DAT, into an empty folder. The file must
// match textDump with the same options and be the folder's only entry, so no temporary file is
// left behind.
TEST(TextDump, IsWrittenBesideTheSavesUnderTheSlotsName) {
    fixture::TempFolder folder;
    SaveSession session;
    session.slot = 1;
    session.sav = smallRecord();
    ExeOptions options;
    options.mainExeFound = true;
    options.invincible = true;
    session.fileName = "_SAVE001.DAT";
    ASSERT_TRUE(writeTextDump(folder.path(), session, smallCatalogue(), options).ok());
    EXPECT_EQ(textDumpPath(folder.path(), session), folder.path() / "_SAVE001.TXT");
    const auto bytes = folder.read("_SAVE001.TXT");
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), textDump(session.sav, smallCatalogue(), options));
    EXPECT_EQ(folder.names(), std::vector<std::string>{"_SAVE001.TXT"});
}

// Names carry a newline, an escape sequence, a tab, DEL and a backslash. Each control byte must
// appear as \xHH in upper-case hex and each backslash doubled, so a name cannot break a line of
// the dump.
TEST(TextDump, ShowsControlCharactersOfNamesEscaped) {
    Sav sav = smallRecord();
    sav.chrName = {"\nsh /a/b;#", "A\\B\x1b[2J", "Tab\tX\x7f"};
    const std::string dump = textDump(sav, smallCatalogue(), {});
    for (const char* shown : {"SAV.chrName       = \\x0Ash /a/b;#", "SAV.chrName       = A\\\\B\\x1B[2J",
                              "SAV.chrName       = Tab\\x09X\\x7F"})
        EXPECT_NE(dump.find(shown), std::string::npos) << shown;
    // linesOf has already removed the CR LFs, so any byte below 0x20 or equal to 0x7F left in a
    // line is an unescaped character. Bytes from 0x80 up pass, because the check compares the
    // unsigned value.
    for (const std::string& line : linesOf(dump))
        for (const char c : line) EXPECT_TRUE(static_cast<unsigned char>(c) >= 0x20 && c != 0x7F) << line;
}

// A link named like the dump points from the game folder to "profile" beside it. Writing must
// leave profile's bytes unchanged and put a regular file in the link's place.
TEST(TextDump, ReplacesAPlantedLinkInsteadOfWritingThroughIt) {
    if (!fixture::kSymbolicLinks) GTEST_SKIP() << "no symbolic links on this system";
    fixture::TempFolder folder;
    const std::vector<std::uint8_t> kept = {'k', 'e', 'p', 't'};
    folder.write("profile", kept);
    std::filesystem::create_directory(folder.path() / "game");
    // The relative target "../profile" resolves from the game folder to the temporary folder's
    // profile file.
    std::filesystem::create_symlink("../profile", folder.path() / "game" / "_SAVE001.TXT");
    SaveSession session;
    session.slot = 1;
    session.sav = smallRecord();
    session.fileName = "_SAVE001.DAT";
    ASSERT_TRUE(writeTextDump(folder.path() / "game", session, smallCatalogue(), {}).ok());
    EXPECT_EQ(folder.read("profile"), kept);
    EXPECT_FALSE(std::filesystem::is_symlink(folder.path() / "game" / "_SAVE001.TXT"));
    const auto bytes = folder.read("game/_SAVE001.TXT");
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), textDump(session.sav, smallCatalogue(), {}));
}

} // namespace
