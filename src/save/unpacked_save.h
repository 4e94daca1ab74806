#pragma once
// A save file of either kind as the editor works on it: a DOS save as it is,
// a ScummVM save unpacked; with where the record's fields lie in its bytes
// and how to pack it back.

#include "save/compression.h"
#include "save/file_error.h"
#include "save/save_layout.h"
#include "save/scummvm_save.h"

#include <filesystem>
#include <optional>
#include <span>
#include <variant>

namespace tevrin {

// Far above any ScummVM save of the game (about 200 KB with every level and a thumbnail).
inline constexpr std::size_t kMaxUnpackedSaveBytes = std::size_t{4} << 20;

struct UnpackedSave {
    SaveBuffer bytes;   // a DOS save as it is, a ScummVM save unpacked
    FieldLayout layout; // a DOS edition, or the ScummVM save's version and game data
    Packing packing = Packing::Raw;
    std::optional<ScummvmHeader> scummvm; // for ScummVM's saves

    bool isScummvm() const { return scummvm.has_value(); }
    // The special-item bits' edition: ScummVM uses the CD's masks for every edition.
    SaveEdition maskEdition() const;
};

// The save held in `file` (the bytes read from `path`), or why it is none:
// an unknown format, another game's or a newer ScummVM's save, a file cut
// short or damaged. The error names `path`.
std::variant<UnpackedSave, FileError> unpackSave(std::span<const std::uint8_t> file, const std::filesystem::path& path);

// The file's bytes from the save's (edited) bytes: a ScummVM save packed the
// way it was found. Nothing when zlib cannot pack it.
std::optional<SaveBuffer> packSave(const UnpackedSave& save);

} // namespace tevrin
