/*
 * Decides whether the two cheats in MAIN.EXE can be switched, and writes them. probeGameExecutable
 * runs once at start-up and fills ExeOptions with the sites, what the file carries and any
 * problem. The query functions read those options to enable the boxes or explain why they are
 * disabled. applyExecutablePatches rewrites MAIN.EXE at the same sites. It first checks that the
 * next start will find identical sites, reading them against what MAIN.BAK will then hold. It also
 * makes MAIN.BAK once, from an unpatched executable.
 */
#include "save/exe_patcher.h"

#include "save/byte_access.h"
#include "save/save_layout.h"

#include <algorithm>

namespace tevrin {
namespace {

constexpr std::string_view kExeName = "MAIN.EXE";
constexpr std::string_view kBackupName = "MAIN.BAK";

// True when the marker bytes appear anywhere in the executable, not only at a fixed offset.
bool containsCdMarker(std::span<const std::uint8_t> exe) {
    const auto marker = bytesOf(kCdVersion);
    return std::search(exe.begin(), exe.end(), marker.begin(), marker.end()) != exe.end();
}

bool anyOn(CheatState state) {
    return state.invincible || state.infinimagi;
}

// A cheat switched on whose rows have no site at all.
std::optional<FileError> missingSite(const ExeOptions& options, const std::filesystem::path& exePath) {
    // Invincibility is tested first, so with both cheats asked for and no site at all the
    // invincibility error wins. Magic fails only when both of its rows lack a site.
    auto empty = [&](PatchRow row) { return options.sites[static_cast<std::size_t>(row)].empty(); };
    if (options.invincible && empty(PatchRow::Invincible))
        return FileError{FileErrorKind::NoInvincibilitySite, exePath, {}};
    if (options.infinimagi && empty(PatchRow::MagicFirst) && empty(PatchRow::MagicSecond))
        return FileError{FileErrorKind::NoMagicSite, exePath, {}};
    return std::nullopt;
}

// MAIN.BAK as this save leaves it, which the next start takes to tell the sites apart.
std::optional<std::vector<std::uint8_t>> backupAfterSave(const std::filesystem::path& folder,
                                                         const std::vector<std::uint8_t>& original, CheatState onDisk) {
    const std::filesystem::path backupPath = fileInFolder(folder, kBackupName);
    switch (entryType(backupPath)) {
    case EntryType::Missing:
        // Mirrors the backup step of applyExecutablePatches: with no MAIN.BAK and nothing patched
        // on disk, that save writes the original as MAIN.BAK. With a cheat already on disk, none
        // is made and the next start has no backup.
        if (anyOn(onDisk)) return std::nullopt;
        return original;
    case EntryType::RegularFile:
        return readWholeFile(backupPath, kMaxExecutableBytes).takeValue();
    // Links, folders and other entries are ignored, as probeGameExecutable ignores them at
    // start-up.
    default:
        return std::nullopt;
    }
}

ExeBackup classifyBackup(std::span<const std::uint8_t> exe, const std::optional<std::vector<std::uint8_t>>& backup,
                         EntryType type) {
    if (type == EntryType::Missing) return ExeBackup::Missing;
    if (!backup) return ExeBackup::Unusable;
    // The backup's own sites decide which bytes may differ, so a MAIN.EXE patched at those sites
    // still counts as a copy. A backup holding a patch no row can claim is never a Copy.
    const SiteSearch own = findPatchSites(*backup);
    return equalOutsideSites(exe, *backup, own.sites) && !own.unknownPatched ? ExeBackup::Copy : ExeBackup::NotACopy;
}

} // namespace

bool cheatsCanBeCarried(const ExeOptions& options, CheatState wanted) {
    // A Missing backup with nothing patched on disk will be written by this very save from the
    // unpatched original, so it counts as a clean copy too.
    const bool cleanCopy =
        options.backup == ExeBackup::Copy || (options.backup == ExeBackup::Missing && !anyOn(options.onDisk));
    return cleanCopy || toldApartAlone(options.sites, wanted);
}

std::optional<std::string> cheatsStateUnknown(const ExeOptions& options) {
    // scummvmExeOptions leaves mainExeFound false, so its problem never reaches this text.
    if (!options.mainExeFound || !options.problem) return std::nullopt;
    if (options.problem->kind == FileErrorKind::PatchedElsewhere)
        return "MAIN.EXE was patched at a place either cheat could use";
    // An empty shownName makes reasonAbout lead with the file's name, except for the kinds that
    // name MAIN.EXE themselves.
    return reasonAbout(*options.problem, "");
}

bool cheatsSwitchable(const ExeOptions& options) {
    return options.mainExeFound && !options.problem;
}

bool cheatHasSite(const ExeOptions& options, bool ExeOptions::*cheat) {
    auto present = [&](PatchRow row) { return !options.sites[static_cast<std::size_t>(row)].empty(); };
    // Any member pointer other than &ExeOptions::invincible is taken as the magic cheat.
    if (cheat == &ExeOptions::invincible) return present(PatchRow::Invincible);
    return present(PatchRow::MagicFirst) || present(PatchRow::MagicSecond);
}

std::string cheatsUnavailableLine(const ExeOptions& options) {
    // Tested before mainExeFound, which scummvmExeOptions leaves false, so those options get their
    // own line instead of "not found".
    if (options.problem && options.problem->kind == FileErrorKind::NoExecutableInScummvm)
        return "No cheats: they change \"MAIN.EXE\", which ScummVM does not run.";
    if (!options.mainExeFound) return "File \"MAIN.EXE\" not found.";
    // Empty when the cheats can be switched.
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
    const auto exe = readWholeFile(exePath, kMaxExecutableBytes);
    // On a failed read the sites stay empty and onDisk stays off. The problem then keeps
    // cheatsSwitchable false.
    if (!exe.ok()) {
        options.problem = exe.error();
        return;
    }

    // Only a regular MAIN.BAK is taken as the clean copy.
    const std::filesystem::path backupPath = fileInFolder(folder, kBackupName);
    const EntryType backupType = entryType(backupPath);
    std::optional<std::vector<std::uint8_t>> pristine;
    // pristine stays empty when MAIN.BAK is absent, is not a regular file, or could not be read.
    // The sites are then found from MAIN.EXE alone.
    if (backupType == EntryType::RegularFile) pristine = readWholeFile(backupPath, kMaxExecutableBytes).takeValue();
    const SiteSearch found =
        pristine ? locatePatchSites(*exe, std::span<const std::uint8_t>(*pristine)) : locatePatchSites(*exe, {});
    options.backup = classifyBackup(*exe, pristine, backupType);
    options.sites = found.sites;
    options.onDisk = patchedState(*exe, found.sites);
    // A patch no row can claim blocks switching, but the boxes still show what the known sites
    // carry.
    if (found.unknownPatched) options.problem = FileError{FileErrorKind::PatchedElsewhere, exePath, {}};
    options.invincible = options.onDisk.invincible;
    options.infinimagi = options.onDisk.infinimagi;
    // Only ever sets CD; otherwise the caller's edition is left as it was.
    if (containsCdMarker(*exe)) editionInUse = SaveEdition::CD;
}

PatchResult applyExecutablePatches(const std::filesystem::path& folder, ExeOptions& options) {
    const CheatState wanted{options.invincible, options.infinimagi};
    // No MAIN.EXE, including the options of scummvmExeOptions, is a success without a note.
    if (!options.mainExeFound) return Patched{};
    if (wanted == options.onDisk) {
        // Nothing to change: MAIN.EXE is left unread, but a patch nobody can switch off is told.
        const bool patchedElsewhere = options.problem && options.problem->kind == FileErrorKind::PatchedElsewhere;
        return Patched{patchedElsewhere ? options.problem : std::nullopt};
    }
    // Any start-up problem stops a change, whereas an unchanged request above succeeds despite it.
    if (options.problem) return failure(*options.problem);

    const std::filesystem::path exePath = fileInFolder(folder, kExeName);
    // A file that cannot be replaced fails before anything is read or written.
    if (const FileResult writable = checkReplaceable(exePath); !writable.ok()) return failure(writable.error());
    const auto original = readWholeFile(exePath, kMaxExecutableBytes);
    if (!original.ok()) return failure(original.error());
    // MAIN.EXE is read again, not taken from start-up. If another program rewrote it, the start-up
    // offsets no longer describe this file.
    if (!sitesIntact(*original, options.sites) || patchedState(*original, options.sites) != options.onDisk)
        return failure({FileErrorKind::ExecutableChanged, exePath, {}});

    std::vector<std::uint8_t> exe = *original;
    setPatchState(exe, options.sites, wanted);
    // The next start must find the same sites, or the cheats could not be switched back.
    const auto pristine = backupAfterSave(folder, *original, options.onDisk);
    const SiteSearch readBack =
        pristine ? locatePatchSites(exe, std::span<const std::uint8_t>(*pristine)) : locatePatchSites(exe, {});
    if (readBack.unknownPatched || readBack.sites != options.sites)
        return failure({FileErrorKind::CheatsNotToldApart, exePath, {}});

    // MAIN.BAK is made once, and only from a clean executable.
    std::optional<FileError> note;
    // The backup is written before MAIN.EXE is replaced, so a failed write of MAIN.EXE still
    // leaves the unpatched copy behind.
    if (entryType(fileInFolder(folder, kBackupName)) == EntryType::Missing) {
        if (anyOn(options.onDisk)) {
            note = FileError{FileErrorKind::ExecutableAlreadyPatched, exePath, {}};
        } else if (const WriteResult backup = writeFileAtomically(folder / kBackupName, *original, exePath);
                   !backup.ok()) {
            return failure(backup.error());
        } else {
            options.backup = ExeBackup::Copy;
        }
    } else if (options.backup == ExeBackup::NotACopy) {
        note = FileError{FileErrorKind::BackupNotACopy, folder / kBackupName, {}};
    }

    // A missing site replaces any earlier note; only one note is returned.
    if (auto noSite = missingSite(options, exePath)) note = noSite;
    // When only cheats without a site were changed, setPatchState writes nothing and the file is
    // not rewritten.
    if (exe != *original) {
        if (const WriteResult written = writeFileAtomically(exePath, exe); !written.ok())
            return failure(written.error());
    }
    // The boxes show what the file now carries: a cheat without a site stays off.
    options.onDisk = patchedState(exe, options.sites);
    options.invincible = options.onDisk.invincible;
    options.infinimagi = options.onDisk.infinimagi;
    return Patched{note};
}

} // namespace tevrin
