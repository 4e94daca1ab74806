#include "save/exe_patcher.h"

#include "save/byte_access.h"
#include "save/save_layout.h"

#include <algorithm>

namespace tevrin {
namespace {

constexpr std::string_view kExeName = "MAIN.EXE";
constexpr std::string_view kBackupName = "MAIN.BAK";

bool containsCdMarker(std::span<const std::uint8_t> exe) {
    const auto marker = bytesOf(kCdVersion);
    return std::search(exe.begin(), exe.end(), marker.begin(), marker.end()) != exe.end();
}

bool anyOn(CheatState state) {
    return state.invincible || state.infinimagi;
}

PatchResult notApplied(FileError error) {
    return {false, std::move(error)};
}

// A cheat switched on whose rows have no site at all.
std::optional<FileError> missingSite(const ExeOptions& options, const std::filesystem::path& exePath) {
    auto empty = [&](PatchRow row) { return options.sites[static_cast<std::size_t>(row)].empty(); };
    if (options.invincible && empty(PatchRow::Invincible))
        return FileError{FileErrorKind::NoInvincibilitySite, exePath, {}};
    if (options.infinimagi && empty(PatchRow::MagicFirst) && empty(PatchRow::MagicSecond))
        return FileError{FileErrorKind::NoMagicSite, exePath, {}};
    return std::nullopt;
}

} // namespace

bool cheatsSwitchable(const ExeOptions& options) {
    return options.mainExeFound && !options.problem;
}

bool cheatHasSite(const ExeOptions& options, bool ExeOptions::*cheat) {
    auto present = [&](PatchRow row) { return !options.sites[static_cast<std::size_t>(row)].empty(); };
    if (cheat == &ExeOptions::invincible) return present(PatchRow::Invincible);
    return present(PatchRow::MagicFirst) || present(PatchRow::MagicSecond);
}

std::string cheatsUnavailableLine(const ExeOptions& options) {
    if (options.problem && options.problem->kind == FileErrorKind::NoExecutableInScummvm)
        return "No cheats: they change \"MAIN.EXE\", which ScummVM does not run.";
    if (!options.mainExeFound) return "File \"MAIN.EXE\" not found.";
    if (!options.problem) return {};
    if (options.problem->kind == FileErrorKind::PatchedElsewhere) return "\"MAIN.EXE\" was patched elsewhere.";
    return "\"MAIN.EXE\": " + reasonText(*options.problem) + ".";
}

ExeOptions scummvmExeOptions() {
    ExeOptions options;
    options.problem = FileError{FileErrorKind::NoExecutableInScummvm, {}, {}};
    return options;
}

void probeGameExecutable(const std::filesystem::path& folder, ExeOptions& options, SaveEdition& editionInUse) {
    const std::filesystem::path exePath = fileInFolder(folder, kExeName);
    options.mainExeFound = entryType(exePath) != EntryType::Missing;
    if (!options.mainExeFound) return;
    FileError error;
    const auto exe = readWholeFile(exePath, &error, kMaxExecutableBytes);
    if (!exe) {
        options.problem = error;
        return;
    }

    // Only a regular MAIN.BAK is taken as the clean copy.
    const std::filesystem::path backupPath = fileInFolder(folder, kBackupName);
    std::optional<std::vector<std::uint8_t>> pristine;
    if (entryType(backupPath) == EntryType::RegularFile)
        pristine = readWholeFile(backupPath, nullptr, kMaxExecutableBytes);
    const SiteSearch found =
        pristine ? locatePatchSites(*exe, std::span<const std::uint8_t>(*pristine)) : locatePatchSites(*exe, {});
    options.backupIgnored = pristine && !equalOutsideSites(*exe, *pristine, findPatchSites(*pristine).sites);
    options.sites = found.sites;
    options.onDisk = patchedState(*exe, found.sites);
    if (found.unknownPatched) options.problem = FileError{FileErrorKind::PatchedElsewhere, exePath, {}};
    options.invincible = options.onDisk.invincible;
    options.infinimagi = options.onDisk.infinimagi;
    if (containsCdMarker(*exe)) editionInUse = SaveEdition::CD;
}

PatchResult applyExecutablePatches(const std::filesystem::path& folder, ExeOptions& options) {
    const CheatState wanted{options.invincible, options.infinimagi};
    if (!options.mainExeFound) return {};
    if (wanted == options.onDisk) {
        // Nothing to change: MAIN.EXE is left unread, but a patch nobody can switch off is told.
        const bool patchedElsewhere = options.problem && options.problem->kind == FileErrorKind::PatchedElsewhere;
        return {true, patchedElsewhere ? options.problem : std::nullopt};
    }
    if (options.problem) return notApplied(*options.problem);

    const std::filesystem::path exePath = fileInFolder(folder, kExeName);
    if (FileResult writable = checkReplaceable(exePath); !writable.ok) return notApplied(writable.error);
    FileError error;
    const auto original = readWholeFile(exePath, &error, kMaxExecutableBytes);
    if (!original) return notApplied(error);
    if (!sitesIntact(*original, options.sites) || patchedState(*original, options.sites) != options.onDisk)
        return notApplied({FileErrorKind::ExecutableChanged, exePath, {}});

    // MAIN.BAK is made once, and only from a clean executable.
    std::optional<FileError> note;
    if (entryType(fileInFolder(folder, kBackupName)) == EntryType::Missing) {
        if (anyOn(options.onDisk)) {
            note = FileError{FileErrorKind::ExecutableAlreadyPatched, exePath, {}};
        } else if (FileResult backup = writeFileAtomically(folder / kBackupName, *original, exePath); !backup.ok) {
            return notApplied(backup.error);
        }
    } else if (options.backupIgnored) {
        note = FileError{FileErrorKind::BackupNotACopy, folder / kBackupName, {}};
    }

    if (auto noSite = missingSite(options, exePath)) note = noSite;
    std::vector<std::uint8_t> exe = *original;
    setPatchState(exe, options.sites, wanted);
    if (exe != *original) {
        if (FileResult written = writeFileAtomically(exePath, exe); !written.ok) return notApplied(written.error);
    }
    // The boxes show what the file now carries: a cheat without a site stays off.
    options.onDisk = patchedState(exe, options.sites);
    options.invincible = options.onDisk.invincible;
    options.infinimagi = options.onDisk.infinimagi;
    return {true, note};
}

} // namespace tevrin
