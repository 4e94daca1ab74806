#pragma once
// The open save: the record, the slot it came from and the edition it is
// written back at.

#include "save/save_record.h"
#include "save/scummvm_save.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace tevrin {

// Bits of `specialItems`; compass and scroll are exchanged between the editions.
struct SpecialItemMasks {
    std::uint8_t lantern;
    std::uint8_t atlas;
    std::uint8_t compass;
    std::uint8_t scroll;
};

constexpr SpecialItemMasks masksFor(SaveEdition edition) {
    return edition == SaveEdition::CD ? SpecialItemMasks{8, 16, 64, 32} : SpecialItemMasks{8, 16, 32, 64};
}

// The save file as it was when opened or last written, to notice that something
// else (the game) wrote it meanwhile.
struct FileStamp {
    std::optional<std::filesystem::file_time_type> modified; // nothing when it could not be read
    std::vector<std::uint8_t> bytes;

    friend bool operator==(const FileStamp&, const FileStamp&) = default;
};

struct SaveSession {
    Sav sav;
    // The record as the file held it when it was opened or last written: a
    // save writes only the fields that differ from it. Without it, every field.
    std::optional<Sav> written;
    std::optional<FileStamp> onDisk;         // the file behind `written`
    int slot = 0;                            // 0..999, names _SAVEnnn.DAT or ScummVM's <target>.nnn
    std::string fileName;                    // the exact name it was opened by; empty while no save is open
    std::optional<ScummvmHeader> scummvm;    // a ScummVM save's header as opened; nothing for a DOS save
    SaveEdition edition = SaveEdition::Disk; // a ScummVM save's special items take the CD's masks
    SpecialItemMasks masks = masksFor(SaveEdition::Disk);
};

} // namespace tevrin
