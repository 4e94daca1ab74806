/*
 * Turns save slot numbers into file names and back, for the game's _SAVEnnn.DAT and ScummVM's
 * <target>.nnn, and derives backup and sibling names that keep the save's letter case. slotOfName
 * and isScummvmSaveName each parse one naming form, and slotOfFileName tries the DOS form first.
 */
#include "save/save_names.h"

#include "save/file_io.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

namespace tevrin {
namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

} // namespace

// The length must be exactly prefix, three digits and extension, so "_save002.dat" (5+3+4=12)
// gives slot 2, while "_SAVE0002.DAT" or "_SAVE02.DAT" gives -1.
int slotOfName(std::string_view name, std::string_view extension) {
    if (name.size() != kSavePrefix.size() + 3 + extension.size()) return -1;
    if (!equalIgnoringCase(name.substr(0, kSavePrefix.size()), kSavePrefix)) return -1;
    if (!equalIgnoringCase(name.substr(name.size() - extension.size()), extension)) return -1;
    const std::string_view digits = name.substr(kSavePrefix.size(), 3);
    if (!std::all_of(digits.begin(), digits.end(), isDigit)) return -1;
    return (digits[0] - '0') * 100 + (digits[1] - '0') * 10 + (digits[2] - '0');
}

std::string slotFileName(int slot, std::string_view extension) {
    char digits[16];
    // %03d pads to three digits, but a slot above 999 still prints in full, which is why the
    // buffer is larger than three.
    std::snprintf(digits, sizeof digits, "%03d", slot);
    return "_SAVE" + std::string(digits) + std::string(extension);
}

std::string siblingFileName(std::string_view saveFileName, std::string_view extension) {
    std::string name(saveFileName);
    // A name too short for a three-letter ending, or an extension not of the form ".XYZ", just
    // gets the extension appended.
    if (name.size() < 3 || extension.size() != 4) return name + std::string(extension);
    for (std::size_t i = 0; i < 3; ++i) {
        char& c = name[name.size() - 3 + i];
        const bool lower = std::islower(static_cast<unsigned char>(c)) != 0;
        const auto wanted = static_cast<unsigned char>(extension[i + 1]);
        // Each of the last three characters takes the extension's letter in its own case. A
        // character that is not lowercase, a digit for example, takes the uppercase letter.
        c = static_cast<char>(lower ? std::tolower(wanted) : std::toupper(wanted));
    }
    return name;
}

bool isSaveFileName(std::string_view name) {
    return slotOfName(name, ".DAT") >= 0;
}

bool isScummvmSaveName(std::string_view name) {
    // At least one character must come before the dot, so ".123" is refused and "x.123" is
    // accepted.
    if (name.size() < 5 || name[name.size() - 4] != '.') return false;
    const std::string_view digits = name.substr(name.size() - 3);
    return std::all_of(digits.begin(), digits.end(), isDigit);
}

int slotOfFileName(std::string_view name) {
    if (isSaveFileName(name)) return slotOfName(name, ".DAT");
    if (!isScummvmSaveName(name)) return -1;
    const std::string_view digits = name.substr(name.size() - 3);
    return (digits[0] - '0') * 100 + (digits[1] - '0') * 10 + (digits[2] - '0');
}

std::string shownFileName(std::string_view fileName) {
    return utf8Of(pathFromUtf8(fileName).filename());
}

std::string backupFileName(std::string_view saveFileName) {
    // A ScummVM name keeps its digits at the end, so the backup goes after them, as "lol.002.bak".
    if (isScummvmSaveName(saveFileName)) return std::string(saveFileName) + ".bak";
    return siblingFileName(saveFileName, ".BAK");
}

} // namespace tevrin
