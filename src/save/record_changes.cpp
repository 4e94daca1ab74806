/*
 * Turns two save records into RecordChange lines in the player's words, each tagged with a
 * ChangeGroup. recordChanges builds one Comparer over both records and the output list and walks
 * the fields in record order. Each compare call reads a value from both records through a getter;
 * only when the two differ does it word each side and append a line through add. The helpers name
 * statuses, characters, items, entries, spells, facings, maps and positions, falling back to a
 * number when a value has no name.
 */
#include "save/record_changes.h"

#include "gamedata/cp1252.h"
#include "gamedata/game_tables.h"
#include "save/hex_text.h"
#include "save/odl.h"
#include "save/save_session.h"

#include <array>
#include <string_view>

namespace tevrin {
namespace {

constexpr std::string_view kArrow = " \u2192 ";
constexpr std::string_view kEmpty = "(empty)";

// Pairs a per-slot record member with the name used in RecordChange::field and the words put after
// the member's name in the line, as in "Conrad: health ".
template <typename T>
struct MemberWords {
    PerSlot<T> Sav::*member;
    std::string_view field;
    std::string_view words;
};

constexpr std::array<MemberWords<std::uint16_t>, 4> kPoints{{
    {&Sav::chrHPcur, "chrHPcur", "health"},
    {&Sav::chrHPmax, "chrHPmax", "maximum health"},
    {&Sav::chrMPcur, "chrMPcur", "magic"},
    {&Sav::chrMPmax, "chrMPmax", "maximum magic"},
}};

constexpr std::array<MemberWords<std::uint8_t>, 5> kMemberBytes{{
    {&Sav::chrBodyType, "chrBodyType", "body type"},
    {&Sav::chrVoice, "chrVoice", "voice"},
    {&Sav::chrFighter, "chrFighter", "fighter level"},
    {&Sav::chrRogue, "chrRogue", "rogue level"},
    {&Sav::chrMage, "chrMage", "mage level"},
}};

// In kEquipmentMembers order.
constexpr std::array<std::string_view, kEquipmentMembers.size()> kEquipmentWords = {
    "weapon",   "shield", "second weapon", "second shield", "helmet",   "armour",
    "necklace", "bracer", "sandals",       "right ring",    "left ring"};

struct StatusFlag {
    std::uint16_t bit;
    std::string_view words;
};
// Bits of chrStatus named after bit 0, which statusWords reads as party membership.
constexpr std::array<StatusFlag, 4> kStatusFlags{
    {{64, "stunned"}, {128, "poisoned"}, {256, "knocked out"}, {4096, "asleep"}}};

constexpr std::array<std::string_view, 4> kFacings = {"North", "East", "South", "West"};

std::string number(unsigned value) {
    return std::to_string(value);
}

// ("chrHPcur", 0) gives "chrHPcur[0]"; the index is what the caller passes, so object-list fields
// count from 1.
std::string indexed(std::string_view field, std::size_t index) {
    return std::string(field) + "[" + std::to_string(index) + "]";
}

// The slot's name in the older record (the name the player knew it by, also
// for a rename), else its number.
std::string memberName(const Sav& before, std::size_t slot) {
    // Reads only `before`, so both sides of a member's lines, and the selected-character words,
    // carry the slot's earlier name.
    if (!before.chrName[slot].empty()) return cp1252ToUtf8(before.chrName[slot]);
    return "Party member #" + number(static_cast<unsigned>(slot + 1));
}

std::string statusWords(std::uint16_t status) {
    std::string text = (status & 1) != 0 ? "in party" : "not in party";
    // Bit 0 is in the opening words and each listed flag is cleared from `rest`, so 0x1043 gives
    // "in party, stunned, asleep, other flags 2".
    std::uint16_t rest = status & ~1u;
    for (const StatusFlag& flag : kStatusFlags) {
        if ((status & flag.bit) == 0) continue;
        text += ", ";
        text += flag.words;
        rest &= static_cast<std::uint16_t>(~flag.bit);
    }
    if (rest != 0) text += ", other flags " + number(rest);
    return text;
}

std::string characterWords(std::uint8_t id) {
    const std::string_view name = character(id).name;
    return name.empty() ? "#" + number(id) : std::string(name);
}

std::string objectWords(const Sav& sav, OdlRef ref, const ItemCatalogue& catalogue) {
    if (ref == 0) return std::string(kEmpty);
    const ResolvedRef item = resolveRef(sav, ref);
    // The range check precedes any read of sav.ODL, which ref - 1 indexes; a free entry is caught
    // before the code test because its code bytes are 0, which resolveRef reports as item 0.
    if (item.kind == RefKind::IllegalAddress) return "illegal item-list address " + number(ref);
    if (isFreeEntry(sav.ODL[ref - 1])) return "free item-list entry " + number(ref);
    if (item.kind == RefKind::IllegalObject) return "illegal object " + number(item.code);
    return cp1252ToUtf8(catalogue[item.code].name);
}

// A slot that holds an item, compared by its reference and by what the
// reference holds: an item put into the entry the slot's old item freed keeps
// the reference but is another item.
struct SlotItem {
    OdlRef ref;
    std::string words;
    friend bool operator==(const SlotItem&, const SlotItem&) = default;
};

SlotItem slotItem(const Sav& sav, OdlRef ref, const ItemCatalogue& catalogue) {
    return {ref, objectWords(sav, ref, catalogue)};
}

auto asItemWords() {
    return [](const Sav&, const SlotItem& item) { return item.words; };
}

std::string entryWords(const OdlEntry& entry, const ItemCatalogue& catalogue) {
    if (isFreeEntry(entry)) return "(free)";
    // Takes the code from bytes 1 and 2, low byte first, because it is given an entry rather than
    // a reference; the name is followed by all five bytes in bytesToHex form.
    const ItemCode code = static_cast<ItemCode>(entry[1] | entry[2] << 8);
    const std::string name =
        code > kLastCatalogueCode ? "illegal object " + number(code) : cp1252ToUtf8(catalogue[code].name);
    return name + " (" + bytesToHex(entry) + ")";
}

std::string spellWords(std::uint8_t code) {
    return code == kNoSpell ? std::string(kEmpty) : spellName(code);
}

std::string facingWords(std::uint8_t facing) {
    // Values 0 to 3 are compass points; anything larger shows as its number.
    return facing < kFacings.size() ? std::string(kFacings[facing]) : number(facing);
}

std::string mapWords(std::uint8_t map) {
    const std::string_view name = mapName(map);
    return name.empty() ? number(map) : std::string(name) + " (" + number(map) + ")";
}

// The map is 32 × 32 squares: locX runs over 8 rows of 32 columns inside the
// quarter locY.
std::string positionWords(const Sav& sav) {
    // With locX 70 and locY 2: column 70 % 32 = 6, row 2 * 8 + 70 / 32 = 18.
    return "column " + number(sav.locX % 32u) + ", row " + number(sav.locY * 8u + sav.locX / 32u);
}

void add(std::vector<RecordChange>& list, ChangeGroup group, std::string field, std::string_view lead,
         std::string before, std::string after) {
    // The text is built before the moves below take `before` and `after` into the record.
    std::string text = std::string(lead) + before + std::string(kArrow) + after;
    list.push_back({group, std::move(field), std::move(before), std::move(after), std::move(text)});
}

// Lists the fields whose values differ between the two records.
struct Comparer {
    // Holds references: both records and the list must outlive every compare call.
    const Sav& before;
    const Sav& after;
    std::vector<RecordChange>& list;

    // `lead` starts the line ("Purse: ", "Conrad: health "); `words` puts a value in words.
    template <typename Get, typename Words>
    void compare(ChangeGroup group, std::string field, std::string_view lead, Get get, Words words) const {
        // Each getter runs on both records and the results are compared with ==, so it may return
        // a whole entry, a string or a SlotItem; words are built only for a differing pair.
        if (get(before) == get(after)) return;
        add(list, group, std::move(field), lead, words(before, get(before)), words(after, get(after)));
    }
};

auto asNumber() {
    return [](const Sav&, auto value) { return number(value); };
}

void addMember(const Comparer& changes, std::size_t slot, const ItemCatalogue& catalogue) {
    const std::string name = memberName(changes.before, slot);
    // Makes a member's lead, as "Conrad: health "; used only while `name` lives.
    const auto subject = [&](std::string_view words) { return name + ": " + std::string(words) + " "; };
    // A member's lines come in this order: state, name, character, the byte fields, the points,
    // then the equipment slots in kEquipmentMembers order.
    changes.compare(
        ChangeGroup::Member, indexed("chrStatus", slot), subject("state"),
        [slot](const Sav& s) { return s.chrStatus[slot]; }, [](const Sav&, std::uint16_t v) { return statusWords(v); });
    changes.compare(
        ChangeGroup::Member, indexed("chrName", slot), subject("name"),
        [slot](const Sav& s) { return s.chrName[slot]; },
        [](const Sav&, const std::string& v) { return v.empty() ? std::string(kEmpty) : cp1252ToUtf8(v); });
    changes.compare(
        ChangeGroup::Member, indexed("chrCharacter", slot), subject("character"),
        [slot](const Sav& s) { return s.chrCharacter[slot]; },
        [](const Sav&, std::uint8_t v) { return characterWords(v); });
    for (const auto& field : kMemberBytes)
        changes.compare(
            ChangeGroup::Member, indexed(field.field, slot), subject(field.words),
            [&](const Sav& s) { return (s.*field.member)[slot]; }, asNumber());
    for (const auto& field : kPoints)
        changes.compare(
            ChangeGroup::Member, indexed(field.field, slot), subject(field.words),
            [&](const Sav& s) { return (s.*field.member)[slot]; }, asNumber());
    for (std::size_t i = 0; i < kEquipmentMembers.size(); ++i)
        changes.compare(
            ChangeGroup::Member, indexed(kEquipmentMembers[i].name, slot), subject(kEquipmentWords[i]),
            [&](const Sav& s) { return slotItem(s, (s.*kEquipmentMembers[i].member)[slot], catalogue); },
            asItemWords());
}

void addSpecialItems(const Comparer& changes, const Sav& before, const Sav& after, SaveEdition edition) {
    if (before.specialItems == after.specialItems) return;
    const SpecialItemMasks masks = masksFor(edition);
    const std::array<std::pair<std::uint8_t, std::string_view>, 4> items = {{{masks.lantern, "Lantern"},
                                                                             {masks.atlas, "Atlas"},
                                                                             {masks.compass, "Compass"},
                                                                             {masks.scroll, "Magic scroll"}}};
    // Collects the four masks so the bits outside all of them can be compared as one value below.
    std::uint8_t known = 0;
    for (const auto& [mask, name] : items) {
        known |= mask;
        const bool had = (before.specialItems & mask) != 0;
        const bool has = (after.specialItems & mask) != 0;
        if (had == has) continue;
        // Pushed directly rather than through add, because the line reads "Compass: added" instead
        // of old and new values.
        changes.list.push_back({ChangeGroup::SpecialItems, "specialItems", had ? "present" : "absent",
                                has ? "present" : "absent", std::string(name) + (has ? ": added" : ": removed")});
    }
    // ~known widens to int with its high bits set; & 0xFF cuts it back to the byte.
    const unsigned otherBefore = before.specialItems & ~known & 0xFF;
    const unsigned otherAfter = after.specialItems & ~known & 0xFF;
    if (otherBefore != otherAfter)
        add(changes.list, ChangeGroup::SpecialItems, "specialItems", "Other special-item bits: ", number(otherBefore),
            number(otherAfter));
}

} // namespace

std::vector<RecordChange> recordChanges(const Sav& before, const Sav& after, SaveEdition edition,
                                        const ItemCatalogue& catalogue) {
    std::vector<RecordChange> list;
    const Comparer changes{before, after, list};
    for (std::size_t slot = 0; slot < kPartySlots; ++slot) addMember(changes, slot, catalogue);

    changes.compare(
        ChangeGroup::Party, "chrSelected", "Selected character: ", [](const Sav& s) { return s.chrSelected; },
        [&](const Sav&, std::uint8_t v) { return v < kPartySlots ? memberName(before, v) : "#" + number(v + 1u); });
    // Both coordinates feed one position, so a change to either gives a single line whose field
    // names both.
    if (before.locX != after.locX || before.locY != after.locY)
        add(list, ChangeGroup::Location, "locX, locY", "Position: ", positionWords(before), positionWords(after));
    changes.compare(
        ChangeGroup::Location, "locDirection", "Facing: ", [](const Sav& s) { return s.locDirection; },
        [](const Sav&, std::uint8_t v) { return facingWords(v); });
    changes.compare(
        ChangeGroup::Location, "locMap", "Map: ", [](const Sav& s) { return s.locMap; },
        [](const Sav&, std::uint8_t v) { return mapWords(v); });

    changes.compare(
        ChangeGroup::Spells, "magCurSpell", "Selected spell position: ", [](const Sav& s) { return s.magCurSpell; },
        [](const Sav&, std::uint8_t v) { return number(v + 1u); });
    // The lead counts from 1 while the field keeps the stored index: position 0 is "Scroll 1: "
    // with field "magSpells[0]".
    for (std::size_t i = 0; i < kScrollPositions; ++i)
        changes.compare(
            ChangeGroup::Spells, indexed("magSpells", i), "Scroll " + number(i + 1u) + ": ",
            [i](const Sav& s) { return s.magSpells[i]; }, [](const Sav&, std::uint8_t v) { return spellWords(v); });

    for (std::size_t i = 0; i < kBackpackSlots; ++i)
        changes.compare(
            ChangeGroup::Backpack, indexed("backpackItems", i), "Backpack " + number(i + 1u) + ": ",
            [&, i](const Sav& s) { return slotItem(s, s.backpackItems[i], catalogue); }, asItemWords());
    changes.compare(
        ChangeGroup::Backpack, "backpackFirst", "Backpack: first slot shown ",
        [](const Sav& s) { return s.backpackFirst; }, [](const Sav&, std::uint8_t v) { return number(v + 1u); });

    addSpecialItems(changes, before, after, edition);
    changes.compare(
        ChangeGroup::Purse, "money", "Purse: ", [](const Sav& s) { return s.money; }, asNumber());

    // Whole five-byte entries are compared; entry i is numbered i + 1, so ODL[1] is sav.ODL[0],
    // the entry reference 1 points at.
    for (std::size_t i = 0; i < kOdlEntryCount; ++i)
        changes.compare(
            ChangeGroup::ObjectList, indexed("ODL", i + 1), "Item-list entry " + number(i + 1u) + ": ",
            [i](const Sav& s) { return s.ODL[i]; },
            [&](const Sav&, const OdlEntry& e) { return entryWords(e, catalogue); });
    return list;
}

std::vector<RecordChange> cheatChanges(const ExeOptions& before, const ExeOptions& after) {
    std::vector<RecordChange> list;
    const auto words = [](bool on) { return std::string(on ? "on" : "off"); };
    // Only options whose state differs give a line: invincibility first, then infinite magic.
    if (before.invincible != after.invincible)
        add(list, ChangeGroup::Cheats, "INVINCIBLE", "Invincible party: ", words(before.invincible),
            words(after.invincible));
    if (before.infinimagi != after.infinimagi)
        add(list, ChangeGroup::Cheats, "INFINIMAGI", "Infinite magic: ", words(before.infinimagi),
            words(after.infinimagi));
    return list;
}

} // namespace tevrin
