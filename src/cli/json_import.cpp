#include "cli/json_import.h"

#include "gamedata/cp1252.h"
#include "save/hex_text.h"
#include "save/odl.h"
#include "save/save_layout.h"
#include "save/save_session.h"

#include <map>
#include <set>

namespace tevrin {
namespace {

// The keys of a leaf that an import may change, besides "value".
std::set<std::string> editableKeys(JsonFieldKind kind) {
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

std::string shown(const Json& value) {
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::string fieldName(const std::string& pointer) {
    return pointer.empty() ? "the document" : pointer.substr(1);
}

class Importer {
public:
    Importer(std::span<const std::uint8_t> file, SaveEdition edition, const CheatFacts& cheats,
             const ItemCatalogue& catalogue)
        : edition_(edition), cheats_(cheats), current_(exportSave(file, edition, std::nullopt, cheats, catalogue)) {
        result_.sav = decodeSave(file, edition);
        result_.options = cheats.options;
        for (JsonField& field : jsonFields(edition)) {
            const std::string pointer = field.pointer;
            fields_.emplace(pointer, std::move(field));
        }
    }

    ImportResult run(const Json& doc) {
        walk(doc, current_, "");
        return std::move(result_);
    }

private:
    void error(const std::string& pointer, const std::string& text) {
        result_.errors.push_back(fieldName(pointer) + ": " + text);
    }

    void walk(const Json& doc, const Json& current, const std::string& pointer) {
        if (doc.is_null()) return; // a place held in a list: left as it is
        if (const auto field = fields_.find(pointer); field != fields_.end())
            return numberLeaf(doc, current, field->second);
        if (pointer.starts_with("/party/") && pointer.ends_with("/name")) return nameLeaf(doc, current, pointer);
        if (pointer.starts_with("/objects/")) return entryLeaf(doc, current, pointer);
        if (pointer == "/cheats") return cheatsLeaf(doc, current, pointer);
        if (pointer == "/slot") return; // names the exported file, not a field of the save
        if (current.is_object()) {
            if (!doc.is_object()) return error(pointer, "expected an object, found " + shown(doc));
            for (const auto& [key, value] : doc.items()) {
                const std::string inner = pointer + "/" + key;
                if (!current.contains(key)) {
                    error(inner, "unknown key");
                    continue;
                }
                walk(value, current[key], inner);
            }
            return;
        }
        if (current.is_array()) {
            if (!doc.is_array()) return error(pointer, "expected a list, found " + shown(doc));
            if (doc.size() > current.size())
                return error(pointer, std::to_string(doc.size()) + " entries given, the save holds " +
                                          std::to_string(current.size()));
            for (std::size_t i = 0; i < doc.size(); ++i) walk(doc[i], current[i], pointer + "/" + std::to_string(i));
            return;
        }
        if (doc != current) error(pointer, "read-only, " + shown(current) + " in this save, given " + shown(doc));
    }

    // A leaf given as an object: every key known, the read-only ones unchanged.
    bool checkKeys(const Json& leaf, const Json& current, const std::string& pointer,
                   const std::set<std::string>& editable) {
        bool ok = true;
        for (const auto& [key, value] : leaf.items()) {
            if (!current.contains(key)) {
                error(pointer + "/" + key, "unknown key");
                ok = false;
            } else if (!editable.contains(key) && value != current[key]) {
                error(pointer + "/" + key,
                      "read-only, " + shown(current[key]) + " in this save, given " + shown(value));
                ok = false;
            }
        }
        return ok;
    }

    std::optional<unsigned> wholeNumber(const Json& value, const std::string& pointer, const std::string& allowed) {
        if (!value.is_number_unsigned()) {
            error(pointer, shown(value) + " is not allowed (allowed: " + allowed + ")");
            return std::nullopt;
        }
        const auto number = value.get<std::uint64_t>();
        if (number > 65535) {
            error(pointer, shown(value) + " is out of range (allowed: " + allowed + ")");
            return std::nullopt;
        }
        return static_cast<unsigned>(number);
    }

    std::optional<bool> flag(const Json& value, const std::string& pointer) {
        if (value.is_boolean()) return value.get<bool>();
        error(pointer, shown(value) + " is not allowed (allowed: true, false)");
        return std::nullopt;
    }

    void numberLeaf(const Json& given, const Json& current, const JsonField& field) {
        const Json leaf = given.is_object() ? given : Json{{"value", given}};
        if (!checkKeys(leaf, current, field.pointer, editableKeys(field.kind))) return;
        Sav& sav = result_.sav;
        const unsigned now = field.get(sav);
        unsigned value = now;
        if (leaf.contains("value")) {
            const auto number = wholeNumber(leaf["value"], field.pointer + "/value", field.allowedText);
            if (!number) return;
            value = *number;
        }
        const SpecialItemMasks masks = masksFor(edition_);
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
                if (!on) return;
                value = *on ? value | bit : value & ~bit;
            }
        }
        if (field.kind == JsonFieldKind::ItemSlot && leaf.contains("code") && leaf["code"] != current["code"]) {
            if (value != now) return error(field.pointer, "give either value or code, not both");
            return putItem(leaf["code"], field, now);
        }
        if (value == now) return;
        if (!field.allowed(value))
            return error(field.pointer + "/value",
                         std::to_string(value) + " is out of range (allowed: " + field.allowedText + ")");
        field.set(sav, value);
    }

    // As the window does it: the old item's entry is freed, a new item takes the first free entry.
    void putItem(const Json& code, const JsonField& field, unsigned ref) {
        Sav& sav = result_.sav;
        ItemCode newCode = 0;
        if (!code.is_null()) {
            const auto number = wholeNumber(code, field.pointer + "/code", "1..282 or null");
            if (!number) return;
            if (*number < 1 || *number > kLastCatalogueCode)
                return error(field.pointer + "/code", "unknown item code " + std::to_string(*number) +
                                                          " (allowed: 1..282, or null for no item)");
            newCode = static_cast<ItemCode>(*number);
        }
        if (ref >= 1 && ref <= kOdlEntryCount) odlRelease(sav, static_cast<OdlRef>(ref));
        if (newCode == 0) return field.set(sav, 0);
        const auto entry = odlAllocate(sav, newCode);
        if (!entry) return error(field.pointer + "/code", "the item list is full (398 entries in use)");
        field.set(sav, *entry);
    }

    void nameLeaf(const Json& given, const Json& current, const std::string& pointer) {
        const Json leaf = given.is_object() ? given : Json{{"value", given}};
        if (!checkKeys(leaf, current, pointer, {"value"}) || !leaf.contains("value")) return;
        const Json& value = leaf["value"];
        const std::string allowed = "text of at most 10 characters of code page 1252";
        if (!value.is_string())
            return error(pointer + "/value", shown(value) + " is not allowed (allowed: " + allowed + ")");
        const std::string text = value.get<std::string>();
        const std::string name = utf8ToCp1252(text);
        if (cp1252ToUtf8(name) != text || name.size() > 10 || name.find('\0') != std::string::npos)
            return error(pointer + "/value", shown(value) + " is not allowed (allowed: " + allowed + ")");
        const std::size_t slot = static_cast<std::size_t>(pointer[7] - '0');
        result_.sav.chrName[slot] = name;
    }

    void entryLeaf(const Json& given, const Json& current, const std::string& pointer) {
        if (!given.is_object()) return error(pointer, "expected an object, found " + shown(given));
        if (!checkKeys(given, current, pointer, {"bytes"}) || !given.contains("bytes")) return;
        const Json& value = given["bytes"];
        const std::string allowed = "five hexadecimal pairs such as \"FF 06 01 00 00\"";
        const std::string text = value.is_string() ? value.get<std::string>() : std::string();
        const auto bytes = hexToBytes(text);
        if (!value.is_string() || bytes.size() != 5 || bytesToHex(bytes) != text)
            return error(pointer + "/bytes", shown(value) + " is not allowed (allowed: " + allowed + ")");
        const std::size_t entry = std::stoul(pointer.substr(9));
        std::copy(bytes.begin(), bytes.end(), result_.sav.ODL[entry - 1].begin());
    }

    void cheatsLeaf(const Json& given, const Json& current, const std::string& pointer) {
        if (!given.is_object()) return error(pointer, "expected an object, found " + shown(given));
        Json leaf = given;
        leaf.erase("mainExe"); // names the executable beside the exported file
        if (!checkKeys(leaf, current, pointer, {"invincible", "infiniteMagic"})) return;
        const std::pair<const char*, bool ExeOptions::*> options[] = {{"invincible", &ExeOptions::invincible},
                                                                      {"infiniteMagic", &ExeOptions::infinimagi}};
        for (const auto& [key, member] : options) {
            if (!leaf.contains(key) || leaf[key] == current[key]) continue;
            const auto on = flag(leaf[key], pointer + "/" + key);
            if (!on) continue;
            if (!cheats_.mainExe) {
                error(pointer + "/" + key, "MAIN.EXE was not found beside the save");
                continue;
            }
            result_.options.*member = *on;
        }
    }

    SaveEdition edition_;
    const CheatFacts& cheats_;
    Json current_;
    std::map<std::string, JsonField> fields_;
    ImportResult result_;
};

} // namespace

ImportResult importEdits(std::string_view jsonText, std::span<const std::uint8_t> file, SaveEdition edition,
                         const CheatFacts& cheats, const ItemCatalogue& catalogue) {
    Json doc;
    try {
        doc = Json::parse(jsonText);
    } catch (const Json::exception& e) { // a syntax error, or a number too large to hold
        ImportResult result;
        result.sav = decodeSave(file, edition);
        result.options = cheats.options;
        result.errors.push_back(std::string("not a JSON document: ") + e.what());
        return result;
    }
    return Importer(file, edition, cheats, catalogue).run(doc);
}

} // namespace tevrin
