#pragma once
// The one error of file and executable-patch operations: what went wrong, on
// which file, and the system's own reason. It is put into the user's words
// only where it is shown.

#include <filesystem>
#include <string>
#include <string_view>

namespace tevrin {

enum class FileErrorKind {
    NotFound,
    PermissionDenied,
    InUse,        // another program (the game in DOSBox) holds the file open without sharing what is needed
    ReadOnlyFile, // the file itself may not be written by this user
    ReadOnlyDisk,
    ReadOnlyFolder, // no file may be made in the file's folder
    DiskFull,
    IsFolder,
    NotRegularFile, // a pipe, a device, a socket
    TooLarge,       // larger than any file of its kind
    TooShort,       // a save that ends before a field being written
    AlreadyExists,
    LinkLoop,
    HardLinked, // replacing it would split its other names from it
    SystemError,
    UnknownFormat, // a save of neither edition
    NotASave,      // neither marker and no save's length: nothing a repair could mend
    // ScummVM's saves; the specifics are in systemReason.
    OtherGameSave,    // another game's save
    NewerSaveVersion, // a version newer than Tevrin knows
    TruncatedSave,    // the file ends before its data does
    CorruptSave,      // compressed data that does not unpack, counts that do not fit
    // The save on disk since it was read.
    NoLongerThisSave, // no longer a save of the edition and length it was read as
    EntryTaken,       // an object-list entry the edit writes was changed on disk too
    ChangedMeanwhile, // written to while the new file was being made
    // MAIN.EXE and its cheats.
    ExecutableChanged,        // MAIN.EXE no longer holds the cheat bytes where they were found at start-up
    PatchedElsewhere,         // a patched place that cannot be told to belong to either cheat
    ExecutableAlreadyPatched, // no clean MAIN.BAK can be made from it
    BackupNotACopy,           // MAIN.BAK differs from MAIN.EXE outside the cheat sites
    CheatsNotToldApart,       // the cheats asked for would leave sites the next start cannot tell apart
    NoInvincibilitySite,
    NoMagicSite,
    NoExecutableInScummvm, // the save is ScummVM's, which does not run MAIN.EXE
};

struct FileError {
    FileErrorKind kind = FileErrorKind::SystemError;
    std::filesystem::path path;
    std::string systemReason; // the system's message, for kinds without words of their own

    friend bool operator==(const FileError&, const FileError&) = default;
};

// The reason in the user's words: "the file is read-only", "permission denied".
std::string reasonText(const FileError& error);

// The reason, led by the file's name when that is not `shownName`:
// "permission denied" or "MAIN.BAK: the disk is full".
std::string reasonAbout(const FileError& error, std::string_view shownName);

} // namespace tevrin
