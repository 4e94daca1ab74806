#pragma once
// The file layer: bounded whole-file reads and safe whole-file writes. The
// operations that need the operating system are implemented once per system
// (file_io_posix.cpp); the rest (file_io.cpp) is the same everywhere.

#include "save/path_text.h"
#include "save/result.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tevrin {

// Sane upper bounds per kind of file: saves are under 100 KB, MAIN.EXE under 1 MB.
inline constexpr std::size_t kMaxSaveBytes = std::size_t{1} << 20;
inline constexpr std::size_t kMaxExecutableBytes = std::size_t{16} << 20;

// ---- Implemented per operating system ----

// Reads a regular file whole. Opening never blocks (a pipe or device is refused
// before anything is read) and a file larger than `limit` is refused.
Result<std::vector<std::uint8_t>> readWholeFile(const std::filesystem::path& path, std::size_t limit = kMaxSaveBytes);

// What a write does with a name that is a symbolic link: the player's files are
// written through to the file linked to; the program's own outputs (the text
// dumps) replace the link itself, so that a planted link never sends them
// over a file elsewhere.
enum class LinkWrite { Through, ReplaceLink };

// A file written in full. When its folder could not be flushed after the
// rename it holds the new bytes but may not be on disk for good (a failing
// disk or network): the reason is in `notFlushed`.
struct Written {
    std::optional<FileError> notFlushed;
};
using WriteResult = Result<Written>;

// Writes to a temporary file in the target's folder, flushes it to disk, then
// renames it over the target and flushes the folder: the old file stays intact
// if any step fails. A file that is a link is written as `links` says.
// A replaced file keeps its permission bits and, where the system allows, its
// owner; a new file takes those of `likeFile` when given (a backup those of
// the file it copies). A target the user may not write, or one with other hard
// links, is refused before anything is written.
// With `onDisk`, the target must still hold those bytes just before the
// rename; a file written meanwhile is left as it is (ChangedMeanwhile). A
// failed flush of the folder after the rename leaves the result ok, with the
// reason in `notFlushed`.
WriteResult writeFileAtomically(const std::filesystem::path& path, std::span<const std::uint8_t> bytes,
                                const std::filesystem::path& likeFile = {}, LinkWrite links = LinkWrite::Through,
                                const std::vector<std::uint8_t>* onDisk = nullptr);

// Whether the file may be replaced by this user: ok for a missing file, the
// refusal writeFileAtomically would give otherwise.
FileResult checkReplaceable(const std::filesystem::path& path);

// Renames without ever replacing an existing file.
FileResult renameNoReplace(const std::filesystem::path& from, const std::filesystem::path& to);

enum class EntryType { Missing, RegularFile, Link, Other };

// What the name itself is, links not followed.
EntryType entryType(const std::filesystem::path& path);

// The folder holding the running program.
std::filesystem::path programFolder();

// ---- The same on every system ----

// The file a link leads to when it lies outside the link's folder (the name
// the player must be told); the path itself otherwise.
std::filesystem::path realFileOf(const std::filesystem::path& path);

// Whether two names are the same but for the letter case of ASCII letters.
bool equalIgnoringCase(std::string_view a, std::string_view b);

// The names of the regular files of a folder (links to regular files count).
std::vector<std::string> regularFileNames(const std::filesystem::path& folder);

// The file `name` of the folder; when no file has exactly that name, one whose
// name differs only in letter case (games copied from DOS media vary).
std::filesystem::path fileInFolder(const std::filesystem::path& folder, std::string_view name);

// The temporary files of writeFileAtomically: the target's name, this marker,
// then six characters.
inline constexpr std::string_view kTemporaryMarker = ".tevrin-tmp-";
bool isTemporaryFileName(std::string_view name);

// Removes the temporary files an interrupted write left in the folder.
void removeLeftoverTemporaries(const std::filesystem::path& folder);

} // namespace tevrin
