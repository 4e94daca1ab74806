#include "save/exe_patcher.h"

#include "save/byte_access.h"
#include "save/exe_sites.h"
#include "save/hex_text.h"
#include "save/save_layout.h"

#include <algorithm>

namespace tevrin {
namespace {

constexpr std::string_view kExeName = "MAIN.EXE";
constexpr std::string_view kBackupName = "MAIN.BAK";

std::optional<std::vector<std::uint8_t>> readPristineCopy(const std::filesystem::path& folder) {
    const std::filesystem::path backup = fileInFolder(folder, kBackupName);
    std::error_code error;
    if (!std::filesystem::exists(backup, error)) return std::nullopt;
    return readWholeFile(backup);
}

PatchSites sitesOf(std::span<const std::uint8_t> exe, const std::optional<std::vector<std::uint8_t>>& pristine) {
    if (!pristine) return locatePatchSites(exe, std::nullopt);
    return locatePatchSites(exe, std::span<const std::uint8_t>(*pristine));
}

bool containsCdMarker(std::span<const std::uint8_t> exe) {
    const auto* marker = reinterpret_cast<const std::uint8_t*>(kCdVersion.data());
    return std::search(exe.begin(), exe.end(), marker, marker + kCdVersion.size()) != exe.end();
}

int optionFor(const ExeOptions& options, PatchRow row) {
    return row == PatchRow::Invincible ? options.invincible : options.infinimagi;
}

} // namespace

void probeGameExecutable(const std::filesystem::path& folder, ExeOptions& options, SaveEdition& editionInUse) {
    const std::filesystem::path exePath = fileInFolder(folder, kExeName);
    std::error_code error;
    options.mainExeFound = std::filesystem::is_regular_file(exePath, error);
    if (!options.mainExeFound) return;
    const auto exe = readWholeFile(exePath);
    if (!exe) return;

    const PatchSites sites = sitesOf(*exe, readPristineCopy(folder));
    if (rowPatched(*exe, sites, PatchRow::Invincible)) options.invincible = 1;
    if (rowPatched(*exe, sites, PatchRow::MagicFirst) || rowPatched(*exe, sites, PatchRow::MagicSecond))
        options.infinimagi = 1;
    if (containsCdMarker(*exe)) editionInUse = SaveEdition::CD;
}

FileResult applyExecutablePatches(const std::filesystem::path& folder, const ExeOptions& options) {
    const std::filesystem::path exePath = fileInFolder(folder, kExeName);
    std::error_code error;
    if (!std::filesystem::is_regular_file(exePath, error)) return {};

    std::string reason;
    const auto original = readWholeFile(exePath, &reason);
    if (!original) return {false, "MAIN.EXE could not be read (" + reason + ")"};

    auto pristine = readPristineCopy(folder);
    if (!pristine) {
        const FileResult backup = writeFileAtomically(folder / kBackupName, *original);
        if (!backup.ok) return {false, "MAIN.BAK could not be written (" + backup.error + ")"};
        pristine = original;
    }

    const PatchSites sites = sitesOf(*original, pristine);
    std::vector<std::uint8_t> exe = *original;
    for (const PatchPattern& pattern : kPatchPatterns) {
        const auto bytes = hexToBytes(optionFor(options, pattern.row) == 1 ? pattern.patched : pattern.unpatched);
        for (std::size_t offset : sites[static_cast<std::size_t>(pattern.row)])
            std::copy(bytes.begin(), bytes.end(), exe.begin() + static_cast<std::ptrdiff_t>(offset));
    }
    if (exe == *original) return {};

    const FileResult written = writeFileAtomically(exePath, exe);
    if (!written.ok) return {false, "MAIN.EXE could not be written (" + written.error + ")"};
    return {};
}

} // namespace tevrin
