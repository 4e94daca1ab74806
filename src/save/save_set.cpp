#include "save/save_set.h"

#include "save/save_layout.h"

#include <algorithm>
#include <cstdio>
#include <system_error>

namespace tevrin {
namespace {

constexpr std::size_t kDescriptionField = 40;
constexpr std::size_t kDescriptionShown = kDescriptionField - 1;

std::string_view trimBlanks(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// Any case of the name counts, as the game folder may come from a case-blind disk.
bool slotFileExists(const std::filesystem::path& folder, int slot, std::string_view extension) {
    std::error_code error;
    const bool found = std::filesystem::exists(fileInFolder(folder, slotFileName(slot, extension)), error);
    return found || error; // an entry that cannot be checked counts as taken
}

} // namespace

bool isSaveFileName(std::string_view name) {
    constexpr std::string_view prefix = "_SAVE";
    constexpr std::string_view suffix = ".DAT";
    return name.size() == prefix.size() + 3 + suffix.size() &&
           equalIgnoringCase(name.substr(0, prefix.size()), prefix) &&
           equalIgnoringCase(name.substr(name.size() - suffix.size()), suffix);
}

std::string slotFileName(int slot, std::string_view extension) {
    char digits[16];
    std::snprintf(digits, sizeof digits, "%03d", slot);
    return "_SAVE" + std::string(digits) + std::string(extension);
}

std::string saveDescription(std::span<const std::uint8_t> file) {
    std::string text;
    for (std::size_t i = 0; i < std::min(file.size(), kDescriptionShown) && file[i] != 0; ++i)
        text.push_back(static_cast<char>(file[i]));
    return text;
}

std::vector<std::string> buildSaveList(const std::filesystem::path& folder) {
    std::vector<std::string> list;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        const std::string name = entry.path().filename().string();
        if (!isSaveFileName(name)) continue;
        const auto bytes = readWholeFile(entry.path()).value_or(std::vector<std::uint8_t>{});
        list.push_back(name.substr(5, 3) + "|" + std::string(trimBlanks(saveDescription(bytes))));
    }
    std::sort(list.begin(), list.end());
    return list;
}

int slotOfEntry(std::string_view entry) {
    int slot = 0;
    for (char c : entry.substr(0, entry.find('|'))) {
        if (c < '0' || c > '9') break;
        slot = slot * 10 + (c - '0');
        if (slot > 99999) break; // slot names never carry more than a few digits
    }
    return slot;
}

int newSlotNumber(const std::vector<std::string>& saveList) {
    if (saveList.empty()) return 0;
    return slotOfEntry(std::string_view(saveList.back()).substr(0, 3)) + 1;
}

std::optional<int> newGameSlot(const std::filesystem::path& folder, const std::vector<std::string>& saveList) {
    for (int slot = newSlotNumber(saveList); slot <= kLastSlot; ++slot) {
        if (!slotFileExists(folder, slot, ".DAT") && !slotFileExists(folder, slot, ".TMP")) return slot;
    }
    return std::nullopt;
}

std::string saveListEntry(int slot, std::string_view name) {
    char digits[16];
    std::snprintf(digits, sizeof digits, "%03d|", slot);
    return std::string(digits) + std::string(name);
}

bool openSave(const std::filesystem::path& folder, int slot, SaveSession& session, SaveEdition& editionInUse) {
    const auto bytes = readWholeFile(fileInFolder(folder, slotFileName(slot, ".DAT")));
    if (!bytes) return false;
    const auto edition = detectEdition(*bytes);
    if (!edition) return false;
    session.sav = decodeSave(*bytes, *edition);
    session.slot = slot;
    session.edition = *edition;
    session.masks = masksFor(*edition);
    editionInUse = *edition;
    return true;
}

} // namespace tevrin
