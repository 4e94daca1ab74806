/*
 * Builds the diagnostic text dump of a save and writes it next to the save. textDump emits its
 * sections in a fixed order, each opened by a 100-dash line: the selected character and a
 * three-column character table, the party's location, its spells, its belongings with the backpack
 * wrapped over several lines, the object description list, and the two cheat options. Every
 * section appends to one Lines collector, so the order of the add calls is the order of the text.
 * writeTextDump renders the whole text first and then hands it to writeFileAtomically under the
 * slot's .TXT name.
 */
#include "save/text_dump.h"

#include "save/byte_access.h"
#include "save/hex_text.h"
#include "save/odl.h"
#include "save/save_set.h"

#include <algorithm>
#include <cstdio>
#include <utility>
#include <vector>

namespace tevrin {
namespace {

const std::string kSeparator(100, '-');
// Object list entries per line; each group of four takes three lines: the hex entries, their
// names, and a blank line.
constexpr std::size_t kOdlGroup = 4;
constexpr std::size_t kOdlColumn = 24;
// The length of "SAV.ODL = ", so later groups and the name lines start in the same column as the
// first entries.
constexpr std::size_t kOdlLead = 10;
constexpr std::size_t kDumpNameLength = 20;
constexpr std::size_t kBackpackPerLine = 12;
// The length of "SAV.backpackItems = ", so continuation lines line up under the first item.
constexpr std::size_t kBackpackIndent = 20;

// Collects the lines; every line ends with CR LF.
class Lines {
public:
    void add(std::string_view line) {
        text_.append(line);
        text_.append("\r\n");
    }
    // Moves the text out, so this belongs at the very end, after the last add.
    std::string take() { return std::move(text_); }

private:
    std::string text_;
};

template <typename T>
std::string number(T value) {
    return std::to_string(value);
}

std::string padded(std::string text, std::size_t width) {
    if (text.size() < width) text.append(width - text.size(), ' ');
    return text;
}

std::string trimmedRight(std::string text) {
    // When the text is empty or all spaces, find_last_not_of gives npos, npos + 1 wraps to 0, and
    // erase(0) empties it.
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

std::string trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    // Keeps the span from the first to the last non-space character inclusive: "  AB " gives first
    // 2 and last 3, so a length of 2.
    return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

// A name as it can be shown on one line: control characters, which would start
// new lines in the dump or act in a terminal, as \xNN, and the backslash doubled.
std::string escapedText(std::string_view text) {
    std::string shown;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        // Byte 0x0A becomes the four characters "\x0A". A real backslash is doubled, so a name
        // that already contains the text "\x0A" can still be told apart.
        if (byte < 0x20 || byte == 0x7F) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\x%02X", byte);
            shown += escape;
        } else {
            if (c == '\\') shown += '\\';
            shown += c;
        }
    }
    return shown;
}

template <typename Values>
std::string joined(const Values& values) {
    std::string text;
    for (const auto& value : values) {
        if (!text.empty()) text += ", ";
        text += number(value);
    }
    return text;
}

std::string threeDigits(std::size_t number) {
    char digits[16];
    // Pads with zeros to at least three digits but does not cut: 7 gives "007", 1234 gives "1234".
    std::snprintf(digits, sizeof digits, "%03zu", number);
    return digits;
}

// One column of the character table: the cells of party slot `slot`.
std::vector<std::string> characterCells(const Sav& sav, std::size_t slot) {
    // The name is cut at its first NUL; when there is none, find gives npos and substr keeps the
    // whole name. It is then trimmed of spaces and escaped.
    std::vector<std::string> cells = {
        "CHARACTER #" + number(slot) + " INFO:",
        "SAV.chrStatus     = " + number(sav.chrStatus[slot]),
        "SAV.chrName       = " + escapedText(trimmed(sav.chrName[slot].substr(0, sav.chrName[slot].find('\0')))),
        "SAV.chrBodyType   = " + number(sav.chrBodyType[slot]),
        "SAV.chrCharacter  = " + number(sav.chrCharacter[slot]),
        "SAV.chrVoice      = " + number(sav.chrVoice[slot]),
        "SAV.chrHPcur      = " + number(sav.chrHPcur[slot]),
        "SAV.chrHPmax      = " + number(sav.chrHPmax[slot]),
        "SAV.chrMPcur      = " + number(sav.chrMPcur[slot]),
        "SAV.chrMPmax      = " + number(sav.chrMPmax[slot]),
    };
    constexpr std::size_t kKeyWidth = 14; // "SAV." + the name padded to this width + "= "
    for (const EquipmentMember& equipment : kEquipmentMembers) {
        std::string key = "SAV." + std::string(equipment.name);
        // Pads, or cuts, "SAV." plus the member name to 18 characters, matching the fixed keys
        // around it: "SAV.chrStatus" is 13 characters plus 5 spaces.
        key.resize(4 + kKeyWidth, ' ');
        // Each entry names a Sav array member; the pointer-to-member selects it, and slot indexes
        // into it.
        cells.push_back(key + "= " + number((sav.*equipment.member)[slot]));
    }
    cells.push_back("SAV.chrFighter    = " + number(sav.chrFighter[slot]));
    cells.push_back("SAV.chrRogue      = " + number(sav.chrRogue[slot]));
    cells.push_back("SAV.chrMage       = " + number(sav.chrMage[slot]));
    return cells;
}

void addCharacterTable(Lines& lines, const Sav& sav) {
    std::array<std::vector<std::string>, kPartySlots> columns;
    std::size_t longest = 0;
    for (std::size_t slot = 0; slot < columns.size(); ++slot) {
        columns[slot] = characterCells(sav, slot);
        for (const auto& cell : columns[slot]) longest = std::max(longest, cell.size());
    }
    // Every column but the last is padded to the longest cell plus 4; a longest cell of 30 gives
    // columns 34 characters wide.
    const std::size_t width = longest + 4;
    // Every slot yields the same number of cells, so column 0's row count serves all three printed
    // columns.
    for (std::size_t row = 0; row < columns[0].size(); ++row)
        lines.add(padded(columns[0][row], width) + padded(columns[1][row], width) + columns[2][row]);
}

void addBackpack(Lines& lines, const Sav& sav) {
    for (std::size_t first = 0; first < sav.backpackItems.size(); first += kBackpackPerLine) {
        // Each line carries up to twelve items starting at index first.
        const auto row = std::span(sav.backpackItems).subspan(first, kBackpackPerLine);
        const std::string lead = first == 0 ? "SAV.backpackItems = " : std::string(kBackpackIndent, ' ');
        lines.add(lead + joined(row));
    }
    // The block ends with its indentation less the width of one ", ".
    lines.add(std::string(kBackpackIndent - 2, ' '));
}

std::string dumpName(const Sav& sav, OdlRef ref, const ItemCatalogue& catalogue) {
    // References are 1-based, so entry ref - 1 is tested. Free entries and illegal objects get
    // fixed words; any other name is cut to 20 characters so it fits its 24-character column.
    if (isFreeEntry(sav.ODL[ref - 1])) return "-Empty-";
    const ResolvedRef item = resolveRef(sav, ref);
    if (item.kind == RefKind::IllegalObject) return "<Illegal object>";
    return catalogue[item.code].name.substr(0, kDumpNameLength);
}

void addObjectList(Lines& lines, const Sav& sav, const ItemCatalogue& catalogue) {
    // With 10 entries the groups start at 0, 4 and 8, and the min bound lets the last group hold
    // only two.
    for (std::size_t first = 0; first < sav.ODL.size(); first += kOdlGroup) {
        std::string entries = first == 0 ? "SAV.ODL = " : std::string(kOdlLead, ' ');
        std::string names(kOdlLead, ' ');
        for (std::size_t i = first; i < std::min(first + kOdlGroup, sav.ODL.size()); ++i) {
            std::string entry = "#";
            entry += threeDigits(i + 1);
            entry += ": ";
            entry += bytesToHex(sav.ODL[i]);
            entries += padded(std::move(entry), kOdlColumn);
            names += padded(dumpName(sav, static_cast<OdlRef>(i + 1), catalogue), kOdlColumn);
        }
        // Removes the padding after the last column of the group.
        lines.add(trimmedRight(entries));
        lines.add(trimmedRight(names));
        lines.add("");
    }
}

} // namespace

std::string textDump(const Sav& sav, const ItemCatalogue& catalogue, const ExeOptions& options) {
    Lines lines;
    lines.add(kSeparator);
    lines.add("SAV.chrSelected = " + number(sav.chrSelected));
    addCharacterTable(lines, sav);

    lines.add(kSeparator);
    lines.add("PARTY's LOCATION:");
    lines.add("SAV.locMap       = " + number(sav.locMap));
    lines.add("SAV.locX         = " + number(sav.locX));
    lines.add("SAV.locY         = " + number(sav.locY));
    lines.add("SAV.locDirection = " + number(sav.locDirection));

    lines.add(kSeparator);
    lines.add("PARTY's MAGIC SPELLS:");
    lines.add("SAV.magCurSpell = " + number(sav.magCurSpell));
    lines.add("SAV.magSpells   = " + joined(sav.magSpells));

    lines.add(kSeparator);
    lines.add("PARTY's BELONGINGS:");
    lines.add("SAV.specialItems  = " + number(sav.specialItems));
    lines.add("SAV.money         = " + number(sav.money));
    lines.add("SAV.backpackFirst = " + number(sav.backpackFirst));
    addBackpack(lines, sav);

    lines.add(kSeparator);
    lines.add("OBJECTS DESCRIPTION LIST:");
    addObjectList(lines, sav, catalogue);

    lines.add(kSeparator);
    // A state MAIN.EXE does not show is said, never given as off.
    const auto unknown = cheatsStateUnknown(options);
    // When the state cannot be known, the reason is printed instead of a value. Otherwise the bool
    // is promoted to int by std::to_string, giving "1" or "0".
    const auto state = [&](bool on) { return unknown ? "unknown (" + *unknown + ")" : number(on); };
    lines.add("INVINCIBLE = " + state(options.invincible));
    lines.add("INFINIMAGI = " + state(options.infinimagi));
    return lines.take();
}

std::filesystem::path textDumpPath(const std::filesystem::path& folder, const SaveSession& session) {
    return folder / slotFileName(session.slot, ".TXT");
}

WriteResult writeTextDump(const std::filesystem::path& folder, const SaveSession& session,
                          const ItemCatalogue& catalogue, const ExeOptions& options) {
    const std::string text = textDump(session.sav, catalogue, options);
    // The save's own file goes as the third argument; the header names it as the source of the
    // permission bits.
    return writeFileAtomically(textDumpPath(folder, session), bytesOf(text), folder / session.fileName,
                               LinkWrite::ReplaceLink);
}

} // namespace tevrin
