/*
 * Turns a FileError into the words shown to the user. reasonText gives a fixed phrase for each
 * kind, adding systemReason where a kind carries details. reasonAbout prefixes that phrase with
 * the file's name, unless the name is already shown or the phrase names the file itself.
 */
#include "save/file_error.h"

#include "save/path_text.h"
#include "save/scummvm_layout.h"

namespace tevrin {

std::string reasonText(const FileError& error) {
    switch (error.kind) {
    case FileErrorKind::NotFound:
        return "file not found";
    case FileErrorKind::PermissionDenied:
        return "permission denied";
    case FileErrorKind::InUse:
        return "another program has the file open; close the game or try again";
    case FileErrorKind::ReadOnlyFile:
        return "the file is read-only";
    case FileErrorKind::ReadOnlyDisk:
        return "the disk is read-only";
    case FileErrorKind::ReadOnlyFolder:
        return "the folder is read-only";
    case FileErrorKind::DiskFull:
        return "the disk is full";
    case FileErrorKind::IsFolder:
        return "it is a folder";
    case FileErrorKind::NotRegularFile:
        return "it is not a regular file";
    case FileErrorKind::TooLarge:
        return "the file is too large";
    case FileErrorKind::TooShort:
        return "the file is too short to hold the changed fields";
    case FileErrorKind::AlreadyExists:
        return "the file already exists";
    case FileErrorKind::LinkLoop:
        return "a loop of links";
    case FileErrorKind::HardLinked:
        return "the file has other hard links";
    case FileErrorKind::SystemError:
        // An empty system message falls back to a generic phrase, so the line never ends bare.
        return error.systemReason.empty() ? "the system refused" : error.systemReason;
    case FileErrorKind::UnknownFormat:
        return "the save file format is unknown (not Disk nor CD)";
    case FileErrorKind::OtherGameSave:
        return "it is a ScummVM save of another game, not of Lands of Lore";
    case FileErrorKind::NewerSaveVersion:
        // For this kind systemReason holds the save's version, shown beside the range the
        // constants allow.
        return "it is a save of a newer ScummVM (version " + error.systemReason + "; Tevrin reads versions " +
               std::to_string(kOldestScummvmVersion) + " to " + std::to_string(kNewestScummvmVersion) + ")";
    case FileErrorKind::TruncatedSave:
        return "the ScummVM save is cut short: " + error.systemReason;
    case FileErrorKind::CorruptSave:
        return "the ScummVM save is damaged: " + error.systemReason;
    case FileErrorKind::NotASave:
        return "it is not a save file (neither marker, and not the length of a save)";
    case FileErrorKind::NoLongerThisSave:
        return "the file on disk is no longer the save that was read (another edition or length); reload it";
    case FileErrorKind::EntryTaken:
        return "the game used an object-list entry of these changes meanwhile; reload the save and redo them";
    case FileErrorKind::ChangedMeanwhile:
        return "the file was written by another program while saving; nothing was replaced";
    case FileErrorKind::ExecutableChanged:
        return "MAIN.EXE was changed since Tevrin started";
    case FileErrorKind::PatchedElsewhere:
        return "MAIN.EXE was patched elsewhere: restore it from the game's install to switch the cheats off";
    case FileErrorKind::ExecutableAlreadyPatched:
        return "no MAIN.BAK was made, as MAIN.EXE already holds a cheat";
    case FileErrorKind::BackupNotACopy:
        return "MAIN.BAK is not a copy of MAIN.EXE and was not used";
    case FileErrorKind::CheatsNotToldApart:
        return "Tevrin could not tell afterwards which cheat MAIN.EXE carries: there is no clean MAIN.BAK to compare "
               "with";
    case FileErrorKind::NoInvincibilitySite:
        return "MAIN.EXE has no place for the invincibility cheat";
    case FileErrorKind::NoMagicSite:
        return "MAIN.EXE has no place for the infinite magic cheat";
    case FileErrorKind::NoExecutableInScummvm:
        return "the cheats change MAIN.EXE, which ScummVM does not run";
    }
    // Reached only for a value outside the listed kinds; the system's message is then the only
    // text.
    return error.systemReason;
}

std::string reasonAbout(const FileError& error, std::string_view shownName) {
    const std::string name = utf8Of(error.path.filename());
    // Example: DiskFull on ".../MAIN.BAK" with shownName "MAIN.EXE" gives "MAIN.BAK: the disk is
    // full"; with shownName "MAIN.BAK" only "the disk is full".
    if (name.empty() || name == shownName) return reasonText(error);
    switch (error.kind) {
    case FileErrorKind::ExecutableChanged:
    case FileErrorKind::PatchedElsewhere:
    case FileErrorKind::ExecutableAlreadyPatched:
    case FileErrorKind::BackupNotACopy:
    case FileErrorKind::CheatsNotToldApart:
    case FileErrorKind::NoInvincibilitySite:
    case FileErrorKind::NoMagicSite:
    case FileErrorKind::NoExecutableInScummvm:
        return reasonText(error); // these name MAIN.EXE themselves
    case FileErrorKind::ReadOnlyFolder:
        return reasonText(error); // the folder of every file of the game
    case FileErrorKind::NotASave:
        // The whole path, not only the name, since the target lies outside the game's folder.
        return "it links to " + utf8Of(error.path) + ": " + reasonText(error); // a file out of the game's folder
    default:
        return name + ": " + reasonText(error);
    }
}

} // namespace tevrin
