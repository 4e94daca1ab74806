/*
 * Helpers for finding files in the game's folder: resolving links, matching names without regard
 * to case, listing regular files, and sweeping away leftover temporary files.
 */
#include "save/file_io.h"

#include <algorithm>
#include <cctype>
#include <system_error>

namespace tevrin {

std::filesystem::path realFileOf(const std::filesystem::path& path) {
    if (entryType(path) != EntryType::Link) return path;
    std::error_code error;
    const std::filesystem::path real = std::filesystem::canonical(path, error);
    if (error) return path;
    const std::filesystem::path folder =
        std::filesystem::canonical(path.has_parent_path() ? path.parent_path() : ".", error);
    // A link whose target lies in its own folder is kept as the link, so the file is handled under
    // the name the folder lists. A target elsewhere is returned resolved.
    return !error && real.parent_path() == folder ? path : real;
}

bool equalIgnoringCase(std::string_view a, std::string_view b) {
    // The four-iterator std::equal fails on different lengths before comparing any letters.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::toupper(static_cast<unsigned char>(x)) == std::toupper(static_cast<unsigned char>(y));
    });
}

std::vector<std::string> regularFileNames(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    std::error_code error;
    // The error_code overload leaves the list empty when the folder cannot be opened, and entries
    // whose type cannot be read are skipped.
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        std::error_code typeError;
        if (entry.is_regular_file(typeError)) names.push_back(utf8Of(entry.path().filename()));
    }
    return names;
}

std::filesystem::path fileInFolder(const std::filesystem::path& folder, std::string_view name) {
    // The name as listed: where names are case-blind the exact name may reach a
    // file listed under other letters.
    std::filesystem::path found = folder / pathFromUtf8(name);
    bool caseTwinFound = false;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        const std::string listed = utf8Of(entry.path().filename());
        // An exact name wins even when listed after a case twin; otherwise the first case twin in
        // listing order is used.
        if (listed == name) return entry.path();
        if (!caseTwinFound && equalIgnoringCase(listed, name)) {
            found = entry.path();
            caseTwinFound = true;
        }
    }
    return found;
}

bool isTemporaryFileName(std::string_view name) {
    const std::size_t marker = name.rfind(kTemporaryMarker);
    // Accepted only if the marker's last occurrence is past the first character and exactly six
    // characters follow it.
    return marker != std::string_view::npos && marker > 0 && name.size() == marker + kTemporaryMarker.size() + 6;
}

void removeLeftoverTemporaries(const std::filesystem::path& folder) {
    for (const std::string& name : regularFileNames(folder)) {
        // entryType is checked again because the listing counts a link to a regular file as
        // regular; such links are left in place.
        if (!isTemporaryFileName(name) || entryType(folder / name) != EntryType::RegularFile) continue;
        std::error_code error;
        std::filesystem::remove(folder / name, error);
    }
}

} // namespace tevrin
