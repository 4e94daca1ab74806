#include "save/exe_patcher.h"

#include "save/byte_access.h"
#include "save/exe_sites.h"
#include "save/save_layout.h"

#include <algorithm>

namespace tevrin {
namespace {

constexpr std::string_view kExeName = "MAIN.EXE";
constexpr std::string_view kBackupName = "MAIN.BAK";

// MAIN.BAK as made before our first change; nullopt when absent or unreadable.
std::optional<std::vector<std::uint8_t>> readPristineCopy(const std::filesystem::path& folder) {
    return readWholeFile(fileInFolder(folder, kBackupName));
}

PatchSites sitesOf(std::span<const std::uint8_t> exe, const std::optional<std::vector<std::uint8_t>>& pristine) {
    if (!pristine) return locatePatchSites(exe, std::nullopt);
    return locatePatchSites(exe, std::span<const std::uint8_t>(*pristine));
}

bool containsCdMarker(std::span<const std::uint8_t> exe) {
    const auto marker = bytesOf(kCdVersion);
    return std::search(exe.begin(), exe.end(), marker.begin(), marker.end()) != exe.end();
}

} // namespace

void probeGameExecutable(const std::filesystem::path& folder, ExeOptions& options, SaveEdition& editionInUse) {
    const std::filesystem::path exePath = fileInFolder(folder, kExeName);
    std::error_code error;
    options.mainExeFound = std::filesystem::is_regular_file(exePath, error);
    if (!options.mainExeFound) return;
    const auto exe = readWholeFile(exePath);
    if (!exe) return;

    const CheatState state = patchedState(*exe, sitesOf(*exe, readPristineCopy(folder)));
    if (state.invincible) options.invincible = 1;
    if (state.infinimagi) options.infinimagi = 1;
    if (containsCdMarker(*exe)) editionInUse = SaveEdition::CD;
}

FileResult applyExecutablePatches(const std::filesystem::path& folder, const ExeOptions& options) {
    const std::filesystem::path exePath = fileInFolder(folder, kExeName);
    std::error_code error;
    if (!std::filesystem::is_regular_file(exePath, error)) return {};

    std::string reason;
    const auto original = readWholeFile(exePath, &reason);
    if (!original) return {false, "MAIN.EXE could not be read (" + reason + ")"};

    // An existing MAIN.BAK is never touched, even when it cannot be read.
    const std::filesystem::path backupPath = fileInFolder(folder, kBackupName);
    std::optional<std::vector<std::uint8_t>> pristine;
    if (std::filesystem::exists(backupPath, error)) {
        pristine = readWholeFile(backupPath);
    } else {
        const FileResult backup = writeFileAtomically(folder / kBackupName, *original);
        if (!backup.ok) return {false, "MAIN.BAK could not be written (" + backup.error + ")"};
        pristine = original;
    }

    std::vector<std::uint8_t> exe = *original;
    setPatchState(exe, sitesOf(exe, pristine), {options.invincible == 1, options.infinimagi == 1});
    if (exe == *original) return {};

    const FileResult written = writeFileAtomically(exePath, exe);
    if (!written.ok) return {false, "MAIN.EXE could not be written (" + written.error + ")"};
    return {};
}

} // namespace tevrin
