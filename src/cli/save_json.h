#pragma once
// The save record as JSON: every field with its offset in the file, and the
// table of fields that both the export and the import walk.

#include "gamedata/item_catalogue.h"
#include "save/exe_patcher.h"
#include "save/save_layout.h"
#include "save/save_record.h"

#include <cstdint>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace tevrin {

using Json = nlohmann::ordered_json;

enum class JsonFieldKind {
    Number,     // {"offset", "value"}
    Character,  // {"offset", "value", "name", "stored": the word as the file holds it}
    Status,     // {"offset", "value", "inParty", "stunned", "poisoned", "knockedOut", "asleep"}
    Special,    // {"offset", "value", "lantern", "atlas", "compass", "scroll"}
    ItemSlot,   // {"offset", "value": item-list reference, "code", "name"}
    Spell,      // {"offset", "value", "name"}
    NamedValue, // {"offset", "value", "name"}: facing, map
};

// One field of the record as the JSON shows it.
struct JsonField {
    std::string pointer; // where it stands in the document: "/party/0/health"
    JsonFieldKind kind;
    std::size_t offset;
    std::size_t width; // bytes from the offset on
    std::function<unsigned(const Sav&)> get;
    std::function<void(Sav&, unsigned)> set;
    // The values an import may set; unchanged values are always accepted.
    std::function<bool(unsigned)> allowed;
    std::string allowedText;                   // "0..32767"
    std::function<std::string(unsigned)> name; // for Character, Spell and NamedValue
};

// Every numeric field, at the layout's offsets. Names (/party/N/name) and the
// object list (/objects/N) have their own forms.
std::vector<JsonField> jsonFields(const FieldLayout& layout);

struct CheatFacts {
    std::optional<std::string> mainExe; // the executable's path, when found
    ExeOptions options;
};

enum class Cheat { Invincible, InfiniteMagic };

// Why the cheat cannot be switched (no MAIN.EXE, one Tevrin cannot read or
// patch, no place for this cheat in it); nothing when it can.
std::optional<std::string> cheatUnavailable(const CheatFacts& cheats, Cheat cheat);

// A field that does not lie whole within the file: a short file does not hold
// it, so the export marks it absent and the import refuses to set it.
constexpr bool isAbsent(std::size_t fileSize, std::size_t offset, std::size_t width) {
    return offset + width > fileSize;
}

// The whole document. `file` is the save's bytes (a ScummVM save's unpacked:
// its offsets are those of the unpacked file; for the raw forms of names and
// ids), `slot` the slot number when the file is named _SAVEnnn.DAT or
// <target>.nnn. A ScummVM save adds its version, date and play time. A
// field the file is too short to hold is {"offset", "absent": true}; a cheat
// that cannot be switched is null, with the reason under cheats.unavailable.
Json exportSave(std::span<const std::uint8_t> file, const FieldLayout& layout, std::optional<int> slot,
                const CheatFacts& cheats, const ItemCatalogue& catalogue);

} // namespace tevrin
