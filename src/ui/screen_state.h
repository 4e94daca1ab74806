#pragma once
// Plain state values held by App: what the player edits (the open save and
// the hand), the help line, and one small struct per screen that only that
// screen's files change.

#include "gamedata/item_catalogue.h"
#include "save/save_session.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tevrin {

inline constexpr std::uint16_t kEmptyList = 65535; // PickerState::last of an empty list
inline constexpr int kSpareRows = 3;
inline constexpr int kSpareColumns = 4;

using SpareSlots = std::array<std::array<ItemCode, kSpareColumns>, kSpareRows>;

// The item held on the pointer and the spare slots beside the backpack. Neither
// is part of a save, so both outlive the save that is open.
struct Hand {
    ItemCode item = 0;
    SpareSlots spares{};

    friend bool operator==(const Hand&, const Hand&) = default;
};

// What the player edits: the open save and the hand.
struct EditState {
    SaveSession session;
    Hand hand;
};

// The help line: the hotspot under the pointer and the text shown for it.
struct HelpLineState {
    std::string hovered;
    std::string text;
    // Where the pointer was when a message of the program's own was shown: the
    // message stays until the pointer moves.
    int messageX = -1;
    int messageY = -1;
};

// The welcome menu's entries, top to bottom.
enum class WelcomeEntry { NewGame, LoadGame, About, Leave };

struct WelcomeState {
    std::optional<WelcomeEntry> highlighted; // none while an entry blinks and after it was chosen
};

struct ChooserState {
    int highlighted = 0;               // row 0..5
    int offset = 0;                    // the save list entry shown on the first row
    std::uint64_t arrowRepeatAtMs = 0; // when an arrow held down moves on by another row
};

enum class PanelState {
    None,
    SpellChooser,
    Purse,
    CompanionChooser,
    HealthPanel,
    MagicPanel,
    InventoryPanel,
    ItemPicker,
    MapOverview,
};

// The party board: the panel open beside the party and the party slot it shows.
struct BoardState {
    PanelState panel = PanelState::None;
    int slot = 0;
    int pendingScrollSlot = -1;
};

enum class PickerSort { None, NameUp, NameDown, AttackUp, AttackDown, DefenceUp, DefenceDown };

// The item picker's list: the category and sort shown, the name filter, and
// the grid's window on the list.
struct PickerState {
    int category = 9;
    PickerSort sort = PickerSort::None;
    std::string filter; // code page 1252
    std::vector<ItemCode> items;
    std::uint16_t last = kEmptyList;
    std::uint16_t first = 0;
};

// The arrow pulses black, red, white, red, black, one unit per step.
enum class ArrowPhase { RedRises, GreenBlueRise, GreenBlueFall, RedFalls };

struct ArrowColour {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    ArrowPhase phase = ArrowPhase::RedRises;
    friend constexpr bool operator==(ArrowColour, ArrowColour) = default;
};

struct MapState {
    bool helpShown = false;
    ArrowColour arrow;
    std::uint64_t arrowClockMs = 0; // when the arrow's colour last advanced
    std::string note;               // a message of the program's own over the map, UTF-8; "" for none
    std::uint64_t noteUntilMs = 0;  // when the note goes
};

struct AboutState {
    int topLine = 1;
};

} // namespace tevrin
