#pragma once
// The sub-commands for people who study and script the save format: export,
// import and diff. Each returns the exit status and writes its errors, one line
// each beginning with "tevrin: ", to `err`; the caller checks that what went to
// `out` was written.

#include <filesystem>
#include <iosfwd>

namespace tevrin {

// The whole record of the save as JSON, with the cheats of MAIN.EXE beside it. 0, or 2.
int runExport(const std::filesystem::path& save, std::ostream& out, std::ostream& err);

// Applies the edits of the JSON document ("-": standard input) to the save
// (backup once, atomic replace, only the changed fields written, MAIN.EXE
// patched when its cheats changed) and prints the change list of what was
// written; with `dryRun` only prints it. Nothing is written when any value is
// refused. 0, or 2.
int runImport(const std::filesystem::path& edits, const std::filesystem::path& save, bool dryRun, std::ostream& out,
              std::ostream& err);

// The fields that differ between two saves of either edition, in the words of
// the change list. 0 when equal, 1 when they differ, 2 on error.
int runDiff(const std::filesystem::path& first, const std::filesystem::path& second, std::ostream& out,
            std::ostream& err);

} // namespace tevrin
