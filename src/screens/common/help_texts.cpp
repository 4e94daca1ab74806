// The catalogue from hotspot name to help text: fixed texts, texts composed
// from the open save, and the prefix names that carry a number.
#include "screens/common/help_texts.h"

#include "gamedata/game_tables.h"
#include "screens/common/picker_state.h"
#include "ui/app.h"

#include <array>
#include <charconv>
#include <optional>

namespace tevrin {

namespace {

// One name matched exactly to one fixed text.
struct FixedText {
    std::string_view name;
    std::string_view text;
};

// composedExact searches these in order after the composed names; a name not found here falls
// through to the prefix names.
constexpr std::array<FixedText, 49> kFixedTexts = {{
    {"ADD SCROLL", "Click here to add the magic scroll to the party's equipment"},
    {"ADD COMPASS", "Click here to add the compass to the party's equipment"},
    {"ADD ATLAS", "Click here to add the magic atlas to the party's equipment"},
    {"ADD LANTERN", "Click here to add the lantern to the party's equipment"},
    {"REMOVE SCROLL", "Click here to remove the magic scroll from the party's equipment"},
    {"REMOVE COMPASS", "Click here to remove the compass from the party's equipment"},
    {"REMOVE ATLAS", "Click here to remove the magic atlas from the party's equipment"},
    {"REMOVE LANTERN", "Click here to remove the lantern from the party's equipment"},
    {"MONEY", "Click here to alter the party's money purse"},
    {"MONEY BAR", "Drag the scrollbar to add or remove silver crowns"},
    {"PUITS", "Drop into the well the items you want to remove"},
    {"TEMP", "Use these slots to place temporary items for further use with backpack or character inventory"},
    {"ADD CHR0", "Click here to add a first (main) character to the party"},
    {"ADD CHR1", "Click here to add a second character to the party"},
    {"ADD CHR2", "Click here to add a third character to the party"},
    {"HP CUR", "Drag the bar to change character's current HP"},
    {"HP MAX", "Drag the bar to change character's maximum HP"},
    {"MP CUR", "Drag the bar to change character's current MP"},
    {"MP MAX", "Drag the bar to change character's maximum MP"},
    {"RENAME", "Click here to rename your character"},
    {"REMOVE CHAR", "Click here to remove this character from the party"},
    {"ADD ITEM", "Click here to add an item to the party's backpack"},
    {"BACKPACK PREV", "Left click to display previous item in backpack. Right click for the 9 previous items"},
    {"BACKPACK NEXT", "Left click to display next item in backpack. Right click for the 9 next items"},
    {"ODL FULL", "Memory allocated to items in the savefile is full! Please remove items from backpack to free space"},
    {"HELMET", "Drop an item here to equip character's helmet"},
    {"NECKLACE", "Drop an item here to equip character's necklace"},
    {"ARMOR", "Drop an item here to equip character's armor"},
    {"BRACERS", "Drop an item here to equip character's bracers"},
    {"SWORD", "Drop an item here to equip character's sword"},
    {"SHIELD", "Drop an item here to equip character's shield"},
    {"SWORD2", "Drop an item here to equip character's second sword"},
    {"SHIELD2", "Drop an item here to equip character's second shield"},
    {"RIGHT RING", "Drop an item here to equip character's right ring"},
    {"LEFT RING", "Drop an item here to equip character's left ring"},
    {"SANDALS", "Drop an item here to equip character's sandals"},
    {"LIST UP", "Left click to display previous 8 items. Right click for the previous 32 items"},
    {"LIST DOWN", "Left click to display next 8 items. Right click for the next 32 items"},
    {"CATEGORY", "Click here to display only items belonging to this category"},
    {"A-Z", "Click here to sort items alphabetically"},
    {"Z-A", "Click here to sort items in reverse alphabetical order"},
    {"NO SORT", "Click here to not sort items"},
    {"SAVE", "Click here to save your changes"},
    {"MAP", "Click here to view and change your party's location"},
    {"OTHER SAVE",
     "Click here (or Ctrl+O) to open another save; the item in hand and the spare slots keep their items"},
    {"ATTACK+", "Click here to sort items by increasing Attack level (lower first)"},
    {"ATTACK-", "Click here to sort items by decreasing Attack level (higher first)"},
    {"DEFENSE+", "Click here to sort items by increasing Defense level (lower first)"},
    {"DEFENSE-", "Click here to sort items by decreasing Defense level (higher first)"},
}};

const Sav& sav(const App& app) {
    return app.edit.session.sav;
}

// The party slot of names such as "CHR1 HP", or -1.
int chrSlot(std::string_view name, std::string_view suffix) {
    // The name must be "CHR", one character, then the suffix; e.g. "CHR1 HP" with " HP" has length
    // 7 = 4 + 3 and gives 1, while "CHR3 HP" gives -1 since only 0..2 are slots.
    if (name.size() != 4 + suffix.size() || !name.starts_with("CHR") || !name.ends_with(suffix)) return -1;
    const char digit = name[3];
    return digit >= '0' && digit <= '2' ? digit - '0' : -1;
}

// The text of an exact name; nothing for a name that is not one.
std::optional<std::string> composedExact(const App& app, std::string_view name) {
    // The slot texts take the name from the save when asked, so they follow renames.
    if (int s = chrSlot(name, " HP"); s >= 0)
        return "Click here to view/change " + sav(app).chrName[s] + "'s health points";
    if (int s = chrSlot(name, " MP"); s >= 0)
        return "Click here to view/change " + sav(app).chrName[s] + "'s magic points";
    if (int s = chrSlot(name, " IN"); s >= 0)
        return "Click here to access " + sav(app).chrName[s] + "'s inventory, state and skills levels";
    // Both checkbox texts describe what a click would do from the option's current state.
    if (name == "INVINCIBLE")
        return app.options.invincible ? "Uncheck the checkbox to make your party sensitive to damage"
                                      : "Check the checkbox to make your party insensitive to damage";
    if (name == "INFINIMAGI")
        return app.options.infinimagi
                   ? "Uncheck the checkbox and your party will lose magic when casting a spell"
                   : "Check the checkbox and your party's magic will instantly refill after casting a spell";
    // Without filter text the hint is shown; otherwise the count comes from picker->last, the last
    // index or kEmptyList, e.g. last 0 gives "1 item" and last 4 gives "5 items".
    if (name == "FILTER") {
        if (app.picker->filter.empty()) return "Click to filter the list on part of all of an item name";
        std::string count = "no item";
        if (app.picker->last != kEmptyList) {
            const int items = app.picker->last + 1;
            count = std::to_string(items) + " item" + (items > 1 ? "s" : "");
        }
        return "List filtered on \"" + app.picker->filter + "\": " + count + ". Click to remove filter";
    }
    if (name == "NO ITEM") return "No item with \"" + app.picker->filter + "\" in its name. Change your filter";
    // Fixed texts are checked only after every composed name.
    for (const FixedText& entry : kFixedTexts)
        if (entry.name == name) return std::string(entry.text);
    return std::nullopt;
}

// The number after the first "#", read as a signed decimal (0 when there is none).
int numberOf(std::string_view name) {
    // from_chars stops at the first non-digit and leaves n at 0 when no digits follow; e.g. "ITEM
    // #-3" gives -3 and "SPELL #" gives 0.
    const auto hash = name.find('#');
    int n = 0;
    if (hash != std::string_view::npos) std::from_chars(name.data() + hash + 1, name.data() + name.size(), n);
    return n;
}

bool validSlot(int s) {
    return s >= 0 && s < kPartySlots;
}

// "her" for the women of the party, "him" for everyone else, by the character table.
bool isFemale(const App& app, int s) {
    // Ids outside 1..9 are not looked up in the character table and get "him".
    const int id = sav(app).chrCharacter[s];
    return id >= 1 && id <= 9 && character(id).bodyType == 1;
}

// Each state has a set and a clear wording, so the help says what a click would do now; any flag
// other than 128, 64 and 4096 gets the knock-out text, which the "KO #" prefix reaches with 256.
std::string stateText(const App& app, int s, std::uint16_t flag) {
    const std::string& who = sav(app).chrName[s];
    const bool set = (sav(app).chrStatus[s] & flag) != 0;
    const std::string p = isFemale(app, s) ? "her" : "him";
    switch (flag) {
    case 128:
        return set ? who + " is currently poisoned. Click the icon to heal " + p
                   : who + " is currently sane. Click the icon to poison " + p;
    case 64:
        // This wording needs both the object and the possessive pronoun, so it is chosen here
        // rather than from p.
        return set ? who + " is currently stunned. Click the icon to give " +
                         (isFemale(app, s) ? "her her" : "him his") + " spirits back"
                   : who + " is currently alert. Click the icon to stun " + p;
    case 4096:
        return set ? who + " is currently asleep. Click the icon to wake " + p + " up"
                   : who + " is currently awake. Click the icon to make " + p + " sleep";
    default:
        return set ? who + " is currently knocked out. Click the icon to make " + p + " regain consciousness"
                   : who + " is currently conscious. Click the icon to knock " + p + " out";
    }
}

std::string itemText(const App& app, int n) {
    // Negative numbers come from slotItemName's out-of-range references and are turned back: n =
    // -4 names address 5.
    if (n < 0) return "Illegal ODL address " + std::to_string(1 - n) + ". Click to remove";
    // Numbers past 282 are not looked up in the catalogue.
    if (n > 282) return "Illegal object " + std::to_string(n) + ". Click to remove";
    const CatalogueRecord& record = app.catalogue[static_cast<std::size_t>(n)];
    std::string text = record.name;
    // Attack and defence appear only when non-zero; e.g. attack 3 and defence 0 give " (A:3)".
    if (record.attack != 0 || record.defence != 0) {
        text += " (";
        if (record.attack != 0) text += "A:" + std::to_string(record.attack);
        if (record.attack != 0 && record.defence != 0) text += ",";
        if (record.defence != 0) text += "D:" + std::to_string(record.defence);
        text += ")";
    }
    // Item 0 gets the remove wording, every other item the equip wording.
    return text + (n == 0 ? ". Click to remove" : ". Click to equip this item");
}

std::string levelText(const App& app, int s, std::string_view skill, int level) {
    return sav(app).chrName[s] + " is " + std::string(skill) + " level " + std::to_string(level) +
           ". Drag the bar to change";
}

std::string prefixText(const App& app, std::string_view name) {
    // The number is read once from after the "#" and checked against each prefix's own range; an
    // out-of-range number gives an empty text.
    const int n = numberOf(name);
    const Sav& record = sav(app);
    if (name.starts_with("ADD/REMOVE SPELL #")) {
        if (n < 0 || n >= kScrollPositions) return {};
        const bool empty = record.magSpells[static_cast<std::size_t>(n)] == kNoSpell;
        return std::string("Click here to ") + (empty ? "add" : "remove") + " spell #" + std::to_string(n + 1) + " " +
               (empty ? "to" : "from") + " the scroll";
    }
    if (name.starts_with("SELECT SPELL #")) {
        // Empty lines get no text, just as selectSpell ignores clicks on them.
        if (n < 0 || n >= kScrollPositions || record.magSpells[static_cast<std::size_t>(n)] == kNoSpell) return {};
        return "Click to select spell #" + std::to_string(n + 1) + " as the current spell";
    }
    if (name.starts_with("SPELL #")) {
        // Chooser entries pass their entry number straight to spellName; a name starting with "*"
        // is marked unofficial.
        const std::string spell = spellName(n);
        return "Select \"" + spell + "\" as new spell" +
               (spell.starts_with("*") ? " (unofficial spell, experimental)" : "");
    }
    if (name.starts_with("ADD CHR#")) {
        // Companion numbers are character ids, valid from 1 to 9.
        if (n < 1 || n > 9) return {};
        return "Choose " + std::string(character(n).name) + " as a new companion";
    }
    if (name.starts_with("ITEM #")) return itemText(app, n);
    if (name.starts_with("MAP #")) {
        if (n < 0 || n >= kMapCount) return {};
        // Map hotspots count from 0 while mapName and locMap count from 1; e.g. "MAP #0" names map
        // 1, the current one when locMap is 1.
        const std::string map(mapName(n + 1));
        return n == record.locMap - 1 ? "You are currently in " + map : "Click to travel to " + map;
    }
    // Every remaining prefix carries a party slot, so one range check covers them all.
    if (!validSlot(n)) return {};
    if (name.starts_with("FIGHTER #")) return levelText(app, n, "Fighter", record.chrFighter[n]);
    if (name.starts_with("ROGUE #")) return levelText(app, n, "Rogue", record.chrRogue[n]);
    if (name.starts_with("MAGE #")) return levelText(app, n, "Mage", record.chrMage[n]);
    if (name.starts_with("POISON #")) return stateText(app, n, 128);
    if (name.starts_with("STONED #")) return stateText(app, n, 64);
    if (name.starts_with("ASLEEP #")) return stateText(app, n, 4096);
    if (name.starts_with("KO #")) return stateText(app, n, 256);
    return {};
}

} // namespace

// Exact names win over prefixes; an unknown name gives an empty string.
std::string helpText(const App& app, std::string_view name) {
    if (std::optional<std::string> text = composedExact(app, name)) return *std::move(text);
    return prefixText(app, name);
}

} // namespace tevrin
