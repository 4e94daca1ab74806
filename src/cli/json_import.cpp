/*
 * Applies a JSON document of edits to a save by walking it side by side with a fresh export of the
 * same file, so every given value is compared with what the export would write. importEdits parses
 * the text and hands the tree to a one-use Importer. The Importer sends each leaf by its pointer
 * to a handler for numeric fields, party names, object-list entries or cheats; any other leaf must
 * equal the export. Accepted changes accumulate in edits_, which holds the decoded record and the
 * cheat options. Refusals are counted per kind with their text capped, and any refusal turns the
 * whole result into a failure.
 */
#include "cli/json_import.h"

#include "cli/json_text.h"
#include "gamedata/cp1252.h"
#include "save/hex_text.h"
#include "save/odl.h"
#include "save/save_layout.h"
#include "save/save_session.h"

#include <array>
#include <map>
#include <set>

namespace tevrin {
namespace {

// The document as given: keys in a sorted map, so that a document of many
// keys is read in n log n (the export's ordered form searches on each insert).
using Given = nlohmann::json;

// The keys of a leaf that an import may change, besides "value".
std::set<std::string> editableKeys(JsonFieldKind kind) {
    // Keys in these sets skip the read-only check in checkKeys; every other key of the leaf must
    // equal the export. numberLeaf turns the Status and Special flag keys into bits. Kinds not
    // listed here accept only "value".
    switch (kind) {
    case JsonFieldKind::Status:
        return {"value", "inParty", "stunned", "poisoned", "knockedOut", "asleep"};
    case JsonFieldKind::Special:
        return {"value", "lantern", "atlas", "compass", "scroll"};
    case JsonFieldKind::ItemSlot:
        return {"value", "code"};
    default:
        return {"value"};
    }
}

// The export is converted into the document's type before comparing, so both sides are compared as
// the same kind of JSON. An exported leaf given back unchanged therefore counts as the same.
bool same(const Given& given, const Json& current) {
    return given == Given(current);
}

// Kinds of refusal that a document may hold thousands of; past a few of each,
// the rest are counted.
enum class Refusal { UnknownKey, ReadOnly, NotAllowed, OutOfRange, Other };
// Must match the number of Refusal enumerators, because counts_ and kRefusalNouns are indexed by
// an enumerator's value and the nouns follow the enum's order.
constexpr std::size_t kRefusalKinds = 5;
constexpr std::array<std::string_view, kRefusalKinds> kRefusalNouns = {
    "unknown keys", "read-only values changed", "values not allowed", "values out of range", "other errors"};
// For example, 25 unknown keys give 10 lines of their own plus "and 15 more unknown keys".
constexpr std::size_t kShownPerKind = 10;

constexpr std::string_view kEntryRange = "entries are 1..398";

// Serves one run only: refusals, counts and edits accumulate across the walk and are moved out by
// run.
class Importer {
public:
    // The export of this same file becomes the reference for every comparison. edits_.sav starts
    // as the decoded record, so fields the document leaves out carry through unchanged. The
    // pointer is copied before the field is moved, because the map's key and its value come from
    // the same object.
    Importer(std::span<const std::uint8_t> file, const FieldLayout& layout, const CheatFacts& cheats,
             const ItemCatalogue& catalogue)
        : fileSize_(file.size()), layout_(layout), edition_(maskEditionOf(layout)), cheats_(cheats),
          current_(exportSave(file, layout, std::nullopt, cheats, catalogue)) {
        edits_.sav = decodeSave(file, layout);
        edits_.options = cheats.options;
        for (JsonField& field : jsonFields(layout)) {
            const std::string pointer = field.pointer;
            fields_.emplace(pointer, std::move(field));
        }
    }

    // The edition check fires only when "edition" is "Disk" or "CD" and differs from the save's.
    // Any other edition value goes through walk and is compared there as a plain leaf.
    ImportResult run(const Given& doc) {
        if (!doc.is_object()) {
            error(Refusal::Other, "", "the document must be an object, not " + shownValue(doc));
        } else if (const auto edition = doc.find("edition"); edition != doc.end() &&
                                                             (*edition == "Disk" || *edition == "CD") &&
                                                             !same(*edition, current_["edition"])) {
            // Every offset of the other edition differs: one line says why.
            error(Refusal::Other, "",
                  "the document is of the " + edition->get<std::string>() + " edition, the save is " +
                      current_["edition"].get<std::string>());
        } else {
            walk(doc, current_, "");
        }
        // The summary lines are appended after all individual messages, so they come last in kind
        // order.
        for (std::size_t kind = 0; kind < kRefusalKinds; ++kind)
            if (counts_[kind] > kShownPerKind)
                refusals_.push_back("and " + withThousands(counts_[kind] - kShownPerKind) + " more " +
                                    std::string(kRefusalNouns[kind]));
        // A single refusal discards every accepted edit, so nothing partial is written.
        if (!refusals_.empty()) return failure(std::move(refusals_));
        return std::move(edits_);
    }

private:
    // Every refusal is counted, but only the first kShownPerKind of each kind keep their text. An
    // empty pointer means the document as a whole, so no path prefix is added.
    void error(Refusal kind, const std::string& pointer, const std::string& text) {
        if (++counts_[static_cast<std::size_t>(kind)] <= kShownPerKind)
            refusals_.push_back(pointer.empty() ? text : shownPath(pointer) + ": " + text);
    }

    void notAllowed(const std::string& pointer, const Given& value, const std::string& allowed) {
        error(Refusal::NotAllowed, pointer, shownValue(value) + " is not allowed (allowed: " + allowed + ")");
    }

    void readOnly(const std::string& pointer, const Json& current, const Given& given) {
        error(Refusal::ReadOnly, pointer,
              "read-only, " + shownValue(Given(current)) + " in this save, given " + shownValue(given));
    }

    // A field the short file does not hold: only its export's own form is accepted.
    bool absent(const Given& given, const Json& current, const std::string& pointer) {
        // Only leaves the export marked "absent", which lie past the end of the file, are checked
        // here. Returning true tells the caller the leaf is handled, whether or not it was
        // refused.
        if (!current.contains("absent")) return false;
        if (!same(given, current))
            error(Refusal::Other, pointer,
                  "not in this file, which ends at byte " + withThousands(fileSize_) + "; nothing can be set there");
        return true;
    }

    // Handlers are tried in this order: null, known numeric fields, names, object entries, cheats,
    // slot, then objects, lists and scalars. "/objects" itself does not start with "/objects/", so
    // the list of entries goes through the object branch. Only its entries reach entryLeaf.
    void walk(const Given& doc, const Json& current, const std::string& pointer) {
        // A null keeps a place without changing it. For example, [null, {...}] under "party" edits
        // only slot 1.
        if (doc.is_null()) return; // a place held in a list: left as it is
        if (const auto field = fields_.find(pointer); field != fields_.end())
            return numberLeaf(doc, current, field->second);
        if (pointer.starts_with("/party/") && pointer.ends_with("/name")) return nameLeaf(doc, current, pointer);
        if (pointer.starts_with("/objects/")) return entryLeaf(doc, current, pointer);
        if (pointer == "/cheats") return cheatsLeaf(doc, current, pointer);
        if (pointer == "/slot") return; // names the exported file, not a field of the save
        if (current.is_object()) {
            if (!doc.is_object()) return error(Refusal::Other, pointer, "expected an object, found " + shownValue(doc));
            for (const auto& [key, value] : doc.items()) {
                const std::string inner = pointer + "/" + key;
                // Only keys the export wrote are walked. Free entries and entries past the end of
                // the file are not exported, so under /objects they are unknown and missingEntry
                // says why.
                if (current.contains(key))
                    walk(value, current[key], inner);
                else if (pointer == "/objects")
                    error(Refusal::UnknownKey, inner, missingEntry(key));
                else
                    error(Refusal::UnknownKey, inner, "unknown key");
            }
            return;
        }
        if (current.is_array()) {
            if (!doc.is_array()) return error(Refusal::Other, pointer, "expected a list, found " + shownValue(doc));
            // A shorter list is accepted, and its trailing places stay as they are.
            if (doc.size() > current.size())
                return error(Refusal::Other, pointer,
                             withThousands(doc.size()) + " entries given, the save holds " +
                                 std::to_string(current.size()));
            for (std::size_t i = 0; i < doc.size(); ++i) walk(doc[i], current[i], pointer + "/" + std::to_string(i));
            return;
        }
        // Any other scalar, such as "format", "size" or "description", must equal the export.
        if (!same(doc, current)) readOnly(pointer, current, doc);
    }

    // Why an object-list key is not among the entries in use.
    std::string missingEntry(const std::string& key) const {
        std::size_t entry = 0;
        // Only plain decimals without a leading zero and of at most 9 digits count as numbers, so
        // stoul cannot overflow. "0" and "007" are shown quoted as text.
        const bool number = !key.empty() && key.size() <= 9 && key.front() != '0' &&
                            key.find_first_not_of("0123456789") == std::string::npos;
        if (number) entry = std::stoul(key);
        if (entry < 1 || entry > kOdlEntryCount)
            return "no entry " + (number ? key : shownText(key)) + "; " + std::string(kEntryRange);
        // Document entries are 1-based, while the layout's ODL index is 0-based.
        const FieldPlace place = *fieldPlace(layout_, "ODL", entry - 1);
        if (isAbsent(fileSize_, place.offset, place.width))
            return "entry " + key + " is not in this file, which ends at byte " + withThousands(fileSize_);
        // Reached when the entry lies inside the file but the export skipped it as free.
        return "entry " + key + " is free";
    }

    // A leaf given as an object: every key known, the read-only ones unchanged.
    bool checkKeys(const Given& leaf, const Json& current, const std::string& pointer,
                   const std::set<std::string>& editable) {
        // Every key is examined before returning, so all bad keys of a leaf are reported, not just
        // the first.
        bool ok = true;
        for (const auto& [key, value] : leaf.items()) {
            if (!current.contains(key)) {
                error(Refusal::UnknownKey, pointer + "/" + key, "unknown key");
                ok = false;
            } else if (!editable.contains(key) && !same(value, current[key])) {
                readOnly(pointer + "/" + key, current[key], value);
                ok = false;
            }
        }
        return ok;
    }

    // Only JSON unsigned integers pass. A negative, fractional, boolean or string value is "not
    // allowed". The 65535 cap keeps the cast lossless, since unsigned holds at least 16 bits; the
    // field's own range is checked later.
    std::optional<unsigned> wholeNumber(const Given& value, const std::string& pointer, const std::string& allowed) {
        if (!value.is_number_unsigned()) {
            notAllowed(pointer, value, allowed);
            return std::nullopt;
        }
        const auto number = value.get<std::uint64_t>();
        if (number > 65535) {
            error(Refusal::OutOfRange, pointer, shownValue(value) + " is out of range (allowed: " + allowed + ")");
            return std::nullopt;
        }
        return static_cast<unsigned>(number);
    }

    std::optional<bool> flag(const Given& value, const std::string& pointer) {
        if (value.is_boolean()) return value.get<bool>();
        notAllowed(pointer, value, "true, false");
        return std::nullopt;
    }

    // A bare number is wrapped as {"value": n}. The result starts from the record's value, "value"
    // replaces it, and flag keys are applied on top in key order. For example, {"value": 65,
    // "stunned": false} gives 65 & ~64 = 1.
    void numberLeaf(const Given& given, const Json& current, const JsonField& field) {
        if (absent(given, current, field.pointer)) return;
        const Given leaf = given.is_object() ? given : Given{{"value", given}};
        if (!checkKeys(leaf, current, field.pointer, editableKeys(field.kind))) return;
        Sav& sav = edits_.sav;
        // Reads from edits_.sav, which still holds the decoded file's value for this field.
        const unsigned now = field.get(sav);
        unsigned value = now;
        if (leaf.contains("value")) {
            const auto number = wholeNumber(leaf["value"], field.pointer + "/value", field.allowedText);
            if (!number) return;
            value = *number;
        }
        const SpecialItemMasks masks = masksFor(edition_);
        // Special bits come from the edition's masks, as in the export. The map is built for every
        // kind but used only for Status and Special.
        const std::map<std::string, unsigned> bits = field.kind == JsonFieldKind::Status
                                                         ? std::map<std::string, unsigned>{{"inParty", 1},
                                                                                           {"stunned", 64},
                                                                                           {"poisoned", 128},
                                                                                           {"knockedOut", 256},
                                                                                           {"asleep", 4096}}
                                                         : std::map<std::string, unsigned>{{"lantern", masks.lantern},
                                                                                           {"atlas", masks.atlas},
                                                                                           {"compass", masks.compass},
                                                                                           {"scroll", masks.scroll}};
        if (field.kind == JsonFieldKind::Status || field.kind == JsonFieldKind::Special) {
            for (const auto& [key, bit] : bits) {
                if (!leaf.contains(key)) continue;
                const auto on = flag(leaf[key], field.pointer + "/" + key);
                // A non-boolean flag abandons the whole leaf, so nothing of it is written.
                if (!on) return;
                value = *on ? value | bit : value & ~bit;
            }
        }
        // A code only counts as given when it differs from the export's. A leaf that repeats the
        // exported code with a new value falls through to a plain value change.
        if (field.kind == JsonFieldKind::ItemSlot && leaf.contains("code") && !same(leaf["code"], current["code"])) {
            if (value != now) return error(Refusal::Other, field.pointer, "give either value or code, not both");
            return putItem(leaf["code"], field, now);
        }
        // An unchanged value writes nothing, so even an exported value outside the field's range
        // imports back.
        if (value == now) return;
        // The check runs after the flags are applied. For example, a status of 3 (bit 2 unknown)
        // with "stunned": true becomes 67, which the status predicate refuses.
        if (!field.allowed(value))
            return error(Refusal::OutOfRange, field.pointer + "/value",
                         std::to_string(value) + " is out of range (allowed: " + field.allowedText + ")");
        field.set(sav, value);
    }

    // As the window does it: the old item's entry is freed, a new item takes the first free entry.
    void putItem(const Given& code, const JsonField& field, unsigned ref) {
        Sav& sav = edits_.sav;
        ItemCode newCode = 0;
        if (!code.is_null()) {
            const auto number = wholeNumber(code, field.pointer + "/code", "1..282 or null");
            if (!number) return;
            if (*number < 1 || *number > kLastCatalogueCode)
                return error(Refusal::OutOfRange, field.pointer + "/code",
                             "unknown item code " + std::to_string(*number) +
                                 " (allowed: 1..282, or null for no item)");
            newCode = static_cast<ItemCode>(*number);
        }
        if (ref >= 1 && ref <= kOdlEntryCount) odlRelease(sav, static_cast<OdlRef>(ref));
        field.set(sav, 0); // the slot's own old entry may take the new item
        if (newCode == 0) return;
        const auto entry = odlAllocate(sav, newCode);
        if (!entry) return error(Refusal::Other, field.pointer + "/code", "the item list is full (398 entries in use)");
        field.set(sav, *entry);
    }

    // Names are strings, so they are not in fields_. A value equal to the export is accepted
    // without further checks.
    void nameLeaf(const Given& given, const Json& current, const std::string& pointer) {
        if (absent(given, current, pointer)) return;
        const Given leaf = given.is_object() ? given : Given{{"value", given}};
        if (!checkKeys(leaf, current, pointer, {"value"}) || !leaf.contains("value")) return;
        const Given& value = leaf["value"];
        if (same(value, current["value"])) return;
        const std::string allowed = "1 to 10 characters of code page 1252, no control characters";
        if (!value.is_string()) return notAllowed(pointer + "/value", value, allowed);
        const std::string text = value.get<std::string>();
        // Converting back must give the same text, so characters outside code page 1252 are
        // refused. Each character is one byte, so the limit of 10 bytes is a limit of 10
        // characters.
        const std::string name = utf8ToCp1252(text);
        const bool control = std::any_of(name.begin(), name.end(), [](char c) {
            const auto byte = static_cast<unsigned char>(c);
            return byte < 0x20 || byte == 0x7F;
        });
        if (cp1252ToUtf8(name) != text || name.empty() || name.size() > 10 || control)
            return notAllowed(pointer + "/value", value, allowed);
        // Character 7 is the one right after "/party/", read as a single digit. Only names the
        // export wrote reach this line.
        const std::size_t slot = static_cast<std::size_t>(pointer[7] - '0');
        edits_.sav.chrName[slot] = name;
    }

    // Only "bytes" may change; place, code, name and count must equal the export, so an entry is
    // changed through its raw bytes alone.
    void entryLeaf(const Given& given, const Json& current, const std::string& pointer) {
        if (!given.is_object()) return error(Refusal::Other, pointer, "expected an object, found " + shownValue(given));
        if (!checkKeys(given, current, pointer, {"bytes"}) || !given.contains("bytes")) return;
        const Given& value = given["bytes"];
        const std::string allowed = "five hexadecimal pairs such as \"FF 06 01 00 00\"";
        const std::string text = value.is_string() ? value.get<std::string>() : std::string();
        const auto bytes = hexToBytes(text);
        // Turning the bytes back into text must give exactly the given text, so only the form the
        // export writes is accepted.
        if (!value.is_string() || bytes.size() != 5 || bytesToHex(bytes) != text)
            return notAllowed(pointer + "/bytes", value, allowed);
        // pointer is "/objects/N" and substr(9) is N. Only decimal keys the export wrote get here.
        const std::size_t entry = std::stoul(pointer.substr(9));
        std::copy(bytes.begin(), bytes.end(), edits_.sav.ODL[entry - 1].begin());
    }

    // A key equal to the export is skipped, so the null the export writes for an unavailable cheat
    // can be given back. Changing an unavailable cheat is refused.
    void cheatsLeaf(const Given& given, const Json& current, const std::string& pointer) {
        if (!given.is_object()) return error(Refusal::Other, pointer, "expected an object, found " + shownValue(given));
        Given leaf = given;
        // These describe the executable beside the exported file.
        leaf.erase("mainExe");
        leaf.erase("unavailable");
        if (!checkKeys(leaf, current, pointer, {"invincible", "infiniteMagic"})) return;
        const std::tuple<const char*, Cheat, bool ExeOptions::*> options[] = {
            {"invincible", Cheat::Invincible, &ExeOptions::invincible},
            {"infiniteMagic", Cheat::InfiniteMagic, &ExeOptions::infinimagi}};
        for (const auto& [key, cheat, member] : options) {
            if (!leaf.contains(key) || same(leaf[key], current[key])) continue;
            const auto on = flag(leaf[key], pointer + "/" + key);
            // flag has already recorded the refusal.
            if (!on) continue;
            if (const auto reason = cheatUnavailable(cheats_, cheat)) {
                error(Refusal::Other, pointer + "/" + key, "cannot be switched: " + *reason);
                continue;
            }
            edits_.options.*member = *on;
        }
        // A cheat switched on that would leave MAIN.EXE in a state the next start cannot switch back.
        if (cheatsCanBeCarried(cheats_.options, {edits_.options.invincible, edits_.options.infinimagi})) return;
        for (const auto& [key, cheat, member] : options) {
            if (!(edits_.options.*member) || cheats_.options.*member) continue;
            error(Refusal::Other, pointer + "/" + key,
                  "cannot be switched: " + reasonText({FileErrorKind::CheatsNotToldApart, {}, {}}));
            return;
        }
    }

    // Used in messages about absent fields and entries.
    std::size_t fileSize_;
    FieldLayout layout_;
    SaveEdition edition_; // of the special items' bits
    // Held by reference, so the CheatFacts must outlive the Importer; importEdits uses it within
    // one expression.
    const CheatFacts& cheats_;
    Json current_;
    std::map<std::string, JsonField> fields_;
    ImportedEdits edits_;
    std::vector<std::string> refusals_;
    // Indexed by Refusal; starts at zero.
    std::array<std::size_t, kRefusalKinds> counts_{};
};

} // namespace

// A parse failure gives a single line. Otherwise a temporary Importer runs once over the parsed
// tree.
ImportResult importEdits(std::string_view jsonText, std::span<const std::uint8_t> file, const FieldLayout& layout,
                         const CheatFacts& cheats, const ItemCatalogue& catalogue) {
    const auto doc = parseDocument(jsonText);
    if (!doc.error.empty()) return failure(std::vector<std::string>{"not a JSON document: " + doc.error});
    return Importer(file, layout, cheats, catalogue).run(doc.value);
}

} // namespace tevrin
