#pragma once
// Whole-file reads and safe whole-file writes.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tevrin {

// ok, or a short plain reason such as "file not found" for the user.
struct FileResult {
    bool ok = true;
    std::string error;
};

std::optional<std::vector<std::uint8_t>> readWholeFile(const std::filesystem::path& path, std::string* error = nullptr);

// Writes to a temporary file in the same folder, flushes it to disk, then
// renames it over the target: the old file stays intact if any step fails.
FileResult writeFileAtomically(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);

// Whether two names are the same but for the letter case of ASCII letters.
bool equalIgnoringCase(std::string_view a, std::string_view b);

// The file `name` of the folder; when no file has exactly that name, one whose
// name differs only in letter case (games copied from DOS media vary).
std::filesystem::path fileInFolder(const std::filesystem::path& folder, std::string_view name);

// The folder holding the running program (/proc/self/exe).
std::filesystem::path programFolder();

} // namespace tevrin
