/*
 * Builds the JSON export of a save and the table of numeric fields that both export and import
 * rely on. jsonFields describes each editable number by its pointer, byte place, accessors into
 * Sav, range predicate and range text. exportSave decodes the file and writes the header keys and
 * the party names. It then writes each table field as a leaf with its offset and kind-specific
 * extras, the object-list entries in use and the cheat state. Anything past the end of the file is
 * written as an {"offset", "absent"} leaf. cheatUnavailable gives the reason a cheat cannot be
 * switched, both for the export and for import.
 */
#include "cli/save_json.h"

#include "gamedata/cp1252.h"
#include "gamedata/game_tables.h"
#include "save/byte_access.h"
#include "save/hex_text.h"
#include "save/odl.h"
#include "save/save_layout.h"
#include "save/save_session.h"
#include "save/save_set.h"
#include "save/scummvm_save.h"

#include <array>
#include <string_view>
#include <tuple>

namespace tevrin {
namespace {

// Indexed by the locDirection value.
constexpr std::array<std::string_view, 4> kFacings = {"North", "East", "South", "West"};

// In kEquipmentMembers order.
constexpr std::array<std::string_view, kEquipmentMembers.size()> kEquipmentKeys = {
    "sword",    "shield", "sword2",  "shield2",   "helmet",  "armor",
    "necklace", "bracer", "sandals", "rightRing", "leftRing"};
struct StatusFlag {
    std::string_view key;
    unsigned bit;
};
// The same bits as the status range predicate in jsonFields.
constexpr std::array<StatusFlag, 5> kStatusFlags{
    {{"inParty", 1}, {"stunned", 64}, {"poisoned", 128}, {"knockedOut", 256}, {"asleep", 4096}}};

// Unwraps fieldPlace's result without a check; callers pass member names of the layout.
FieldPlace placeOf(const FieldLayout& layout, std::string_view member, std::size_t index = 0) {
    return *fieldPlace(layout, member, index);
}

auto upTo(unsigned last) {
    return [last](unsigned v) { return v <= last; };
}
auto between(unsigned first, unsigned last) {
    return [first, last](unsigned v) { return v >= first && v <= last; };
}

std::string itemName(const ItemCatalogue& catalogue, ItemCode code) {
    // Codes above kLastCatalogueCode get a fixed text instead of a catalogue lookup.
    return code <= kLastCatalogueCode ? cp1252ToUtf8(catalogue[code].name) : "<Illegal object>";
}

Json itemSlotLeaf(const Sav& sav, OdlRef ref, const ItemCatalogue& catalogue) {
    Json leaf = {{"value", ref}};
    // A ref of 0 is an empty slot; one above kOdlEntryCount names no entry. Otherwise the code is
    // read from the referenced entry.
    if (ref == 0 || ref > kOdlEntryCount) {
        leaf["code"] = nullptr;
        leaf["name"] = ref == 0 ? "(empty)" : "<Illegal ODL address>";
    } else {
        const ItemCode code = odlItemCode(sav, ref);
        leaf["code"] = code;
        leaf["name"] = itemName(catalogue, code);
    }
    return leaf;
}

} // namespace

std::vector<JsonField> jsonFields(const FieldLayout& layout) {
    std::vector<JsonField> fields;
    // get widens the member to unsigned, and set casts back to the member's own type. The name
    // function starts as nullptr and is filled in afterwards through fields.back().
    const auto number = [&](std::string pointer, const FieldPlace& place, auto member, std::size_t index, auto allowed,
                            std::string allowedText, JsonFieldKind kind = JsonFieldKind::Number) {
        fields.push_back({std::move(pointer), kind, place.offset, place.width,
                          [member, index](const Sav& s) { return static_cast<unsigned>(member(s, index)); },
                          [member, index](Sav& s, unsigned v) {
                              auto& field = member(s, index);
                              field = static_cast<std::remove_reference_t<decltype(field)>>(v);
                          },
                          allowed, std::move(allowedText), nullptr});
    };
    const auto slotMember = [](auto pointer) {
        // Selects element slot of an array member, while partyMember ignores the index for single
        // members.
        return [pointer](auto& s, std::size_t slot) -> auto& {
            return (s.*pointer)[slot];
        };
    };
    const auto partyMember = [](auto pointer) {
        return [pointer](auto& s, std::size_t) -> auto& {
            return s.*pointer;
        };
    };

    for (std::size_t slot = 0; slot < kPartySlots; ++slot) {
        const std::string base = "/party/" + std::to_string(slot) + "/";
        number(
            base + "status", placeOf(layout, "chrStatus", slot), slotMember(&Sav::chrStatus), slot,
            [](unsigned v) { return (v & ~(1u | 64u | 128u | 256u | 4096u)) == 0; },
            "sums of 1 (in party), 64, 128, 256, 4096", JsonFieldKind::Status);
        number(base + "bodyType", placeOf(layout, "chrBodyType", slot), slotMember(&Sav::chrBodyType), slot, upTo(4),
               "0..4");
        number(base + "character", placeOf(layout, "chrCharacter", slot), slotMember(&Sav::chrCharacter), slot,
               between(1, 9), "1..9", JsonFieldKind::Character);
        // Attached to the field pushed just before.
        fields.back().name = [](unsigned v) { return std::string(character(static_cast<int>(v)).name); };
        number(
            base + "voice", placeOf(layout, "chrVoice", slot), slotMember(&Sav::chrVoice), slot,
            [](unsigned v) { return v == 17 || (v >= 20 && v <= 26); }, "17 or 20..26");
        number(base + "health", placeOf(layout, "chrHPcur", slot), slotMember(&Sav::chrHPcur), slot, upTo(127),
               "0..127");
        number(base + "healthMax", placeOf(layout, "chrHPmax", slot), slotMember(&Sav::chrHPmax), slot, upTo(127),
               "0..127");
        number(base + "magic", placeOf(layout, "chrMPcur", slot), slotMember(&Sav::chrMPcur), slot, upTo(255),
               "0..255");
        number(base + "magicMax", placeOf(layout, "chrMPmax", slot), slotMember(&Sav::chrMPmax), slot, upTo(255),
               "0..255");
        for (std::size_t i = 0; i < kEquipmentMembers.size(); ++i)
            number(base + "equipment/" + std::string(kEquipmentKeys[i]),
                   placeOf(layout, kEquipmentMembers[i].name, slot), slotMember(kEquipmentMembers[i].member), slot,
                   upTo(kOdlEntryCount), "0..398", JsonFieldKind::ItemSlot);
        number(base + "fighter", placeOf(layout, "chrFighter", slot), slotMember(&Sav::chrFighter), slot, upTo(10),
               "0..10");
        number(base + "rogue", placeOf(layout, "chrRogue", slot), slotMember(&Sav::chrRogue), slot, upTo(10), "0..10");
        number(base + "mage", placeOf(layout, "chrMage", slot), slotMember(&Sav::chrMage), slot, upTo(10), "0..10");
    }
    number("/selected", placeOf(layout, "chrSelected"), partyMember(&Sav::chrSelected), 0, upTo(2), "0..2");
    number("/position/x", placeOf(layout, "locX"), partyMember(&Sav::locX), 0, upTo(255), "0..255");
    number("/position/y", placeOf(layout, "locY"), partyMember(&Sav::locY), 0, upTo(3), "0..3");
    number("/facing", placeOf(layout, "locDirection"), partyMember(&Sav::locDirection), 0, upTo(3),
           "0..3 (North, East, South, West)", JsonFieldKind::NamedValue);
    fields.back().name = [](unsigned v) { return v < kFacings.size() ? std::string(kFacings[v]) : std::string(); };
    // The import's range check allows 1..kMapCount, while the message shows "1..29".
    number("/map", placeOf(layout, "locMap"), partyMember(&Sav::locMap), 0, between(1, kMapCount), "1..29",
           JsonFieldKind::NamedValue);
    fields.back().name = [](unsigned v) { return std::string(mapName(static_cast<int>(v))); };
    number("/spells/selected", placeOf(layout, "magCurSpell"), partyMember(&Sav::magCurSpell), 0, upTo(6), "0..6");
    for (std::size_t i = 0; i < kScrollPositions; ++i) {
        number(
            "/spells/scroll/" + std::to_string(i), placeOf(layout, "magSpells", i),
            [](auto& s, std::size_t at) -> auto& { return s.magSpells[at]; }, i,
            [](unsigned v) { return v <= 8 || v == 96 || v == kNoSpell; }, "0..8, 96, or 255 (empty)",
            JsonFieldKind::Spell);
        // An empty place (kNoSpell) has an empty name.
        fields.back().name = [](unsigned v) { return v == kNoSpell ? std::string() : spellName(static_cast<int>(v)); };
    }
    number("/backpack/first", placeOf(layout, "backpackFirst"), partyMember(&Sav::backpackFirst), 0, upTo(47), "0..47");
    for (std::size_t i = 0; i < kBackpackSlots; ++i)
        number(
            "/backpack/slots/" + std::to_string(i), placeOf(layout, "backpackItems", i),
            [](auto& s, std::size_t at) -> auto& { return s.backpackItems[at]; }, i, upTo(kOdlEntryCount), "0..398",
            JsonFieldKind::ItemSlot);
    // Which bit is which item depends on the edition's masks.
    number("/specialItems", placeOf(layout, "specialItems"), partyMember(&Sav::specialItems), 0, upTo(255), "0..255",
           JsonFieldKind::Special);
    number("/money", placeOf(layout, "money"), partyMember(&Sav::money), 0, upTo(32767), "0..32767");
    return fields;
}

Json exportSave(std::span<const std::uint8_t> file, const FieldLayout& layout, std::optional<int> slot,
                const CheatFacts& cheats, const ItemCatalogue& catalogue) {
    const Sav sav = decodeSave(file, layout);
    const SaveEdition edition = maskEditionOf(layout);
    const SpecialItemMasks masks = masksFor(edition);
    const std::optional<ScummvmHeader> scummvm =
        std::holds_alternative<ScummvmLayout>(layout) ? readScummvmSave(file).header : std::nullopt;
    Json doc = Json::object();
    doc["format"] = "tevrin-save 1";
    doc["saveFormat"] = scummvm ? "ScummVM" : "DOS";
    if (scummvm) {
        doc["edition"] = scummvmEditionName(scummvm->editionFlags);
        doc["version"] = scummvm->layout.version;
        doc["date"] = scummvm->date ? Json(dateText(*scummvm->date)) : Json(nullptr);
        doc["playTime"] = scummvm->playSeconds ? Json(*scummvm->playSeconds) : Json(nullptr);
    } else {
        doc["edition"] = edition == SaveEdition::CD ? "CD" : "Disk";
    }
    // null when no slot is given, as in the import's reference export.
    doc["slot"] = slot ? Json(*slot) : Json(nullptr);
    doc["size"] = file.size();
    doc["description"] = scummvm ? scummvm->description : cp1252ToUtf8(saveDescription(file));
    doc["party"] = Json::array();
    // Names are strings, so they are written here rather than from jsonFields. The party,
    // position, spells and backpack containers must exist before the json_pointer assignments
    // below fill them.
    for (std::size_t slot = 0; slot < kPartySlots; ++slot) {
        const FieldPlace name = *fieldPlace(layout, "chrName", slot);
        const Json nameLeaf =
            isAbsent(file.size(), name.offset, name.width)
                ? Json{{"offset", name.offset}, {"absent", true}}
                : Json{{"offset", name.offset},
                       {"value", cp1252ToUtf8(sav.chrName[slot])},
                       {"bytes", bytesToHex(std::vector<std::uint8_t>(
                                     file.begin() + static_cast<std::ptrdiff_t>(name.offset),
                                     file.begin() + static_cast<std::ptrdiff_t>(name.offset + name.width)))}};
        doc["party"].push_back({{"name", nameLeaf}, {"equipment", Json::object()}});
    }
    doc["position"] = Json::object();
    doc["spells"] = {{"scroll", Json::array()}};
    doc["backpack"] = {{"slots", Json::array()}};

    for (const JsonField& field : jsonFields(layout)) {
        // A field past the end of the file keeps only its offset and the "absent" mark that import
        // checks for.
        if (isAbsent(file.size(), field.offset, field.width)) {
            doc[Json::json_pointer(field.pointer)] = {{"offset", field.offset}, {"absent", true}};
            continue;
        }
        const unsigned value = field.get(sav);
        Json leaf = {{"offset", field.offset}, {"value", value}};
        switch (field.kind) {
        case JsonFieldKind::Number:
            break;
        case JsonFieldKind::Character:
            leaf["name"] = field.name(value);
            leaf["stored"] = storedWord(file, field.offset, layout);
            break;
        case JsonFieldKind::Spell:
        case JsonFieldKind::NamedValue:
            leaf["name"] = field.name(value);
            break;
        case JsonFieldKind::Status:
            for (const StatusFlag& flag : kStatusFlags) leaf[std::string(flag.key)] = (value & flag.bit) != 0;
            break;
        case JsonFieldKind::Special:
            leaf["lantern"] = (value & masks.lantern) != 0;
            leaf["atlas"] = (value & masks.atlas) != 0;
            leaf["compass"] = (value & masks.compass) != 0;
            leaf["scroll"] = (value & masks.scroll) != 0;
            break;
        case JsonFieldKind::ItemSlot:
            // Adds code and name, and rewrites value with the same ref.
            leaf.update(itemSlotLeaf(sav, static_cast<OdlRef>(value), catalogue));
            break;
        }
        doc[Json::json_pointer(field.pointer)] = leaf;
    }

    doc["objects"] = Json::object();
    for (std::size_t i = 0; i < kOdlEntryCount; ++i) {
        const OdlEntry& entry = sav.ODL[i];
        const FieldPlace place = placeOf(layout, "ODL", i);
        // Free entries and entries past the end of the file are left out, so import treats their
        // keys as unknown.
        if (isFreeEntry(entry) || isAbsent(file.size(), place.offset, place.width)) continue;
        // The code is little-endian in bytes 1 and 2. For example, "FF 06 01 00 00" gives place
        // 255, code 6 | 1 << 8 = 262 and count 0.
        const ItemCode code = static_cast<ItemCode>(entry[1] | entry[2] << 8);
        doc["objects"][std::to_string(i + 1)] = {
            {"offset", place.offset}, {"bytes", bytesToHex(entry)},        {"place", entry[0]},
            {"code", code},           {"name", itemName(catalogue, code)}, {"count", entry[3]}};
    }

    doc["cheats"] = {{"mainExe", cheats.mainExe ? Json(*cheats.mainExe) : Json(nullptr)}};
    Json unavailable = Json::object();
    for (const auto& [key, cheat, on] :
         {std::tuple{"invincible", Cheat::Invincible, cheats.options.invincible},
          std::tuple{"infiniteMagic", Cheat::InfiniteMagic, cheats.options.infinimagi}}) {
        const auto reason = cheatUnavailable(cheats, cheat);
        // An unavailable cheat is written as null, with its reason under "unavailable".
        doc["cheats"][key] = reason ? Json(nullptr) : Json(on);
        if (reason) unavailable[key] = *reason;
    }
    doc["cheats"]["unavailable"] = unavailable;
    return doc;
}

// Checks run in order, so the first reason that applies is given: no executable in ScummVM,
// MAIN.EXE not found, state not known, any other problem, then a missing patch site. Infinite
// magic needs only one of its two sites.
std::optional<std::string> cheatUnavailable(const CheatFacts& cheats, Cheat cheat) {
    const ExeOptions& options = cheats.options;
    if (options.problem && options.problem->kind == FileErrorKind::NoExecutableInScummvm)
        return reasonText(*options.problem);
    if (!cheats.mainExe || !options.mainExeFound) return "MAIN.EXE was not found beside the save";
    if (const auto unknown = cheatsStateUnknown(options)) return "on or off cannot be told: " + *unknown;
    if (options.problem) return reasonText(*options.problem);
    const auto hasSite = [&](PatchRow row) { return !options.sites[static_cast<std::size_t>(row)].empty(); };
    if (cheat == Cheat::Invincible && !hasSite(PatchRow::Invincible))
        return reasonText({FileErrorKind::NoInvincibilitySite, {}, {}});
    if (cheat == Cheat::InfiniteMagic && !hasSite(PatchRow::MagicFirst) && !hasSite(PatchRow::MagicSecond))
        return reasonText({FileErrorKind::NoMagicSite, {}, {}});
    return std::nullopt;
}

} // namespace tevrin
