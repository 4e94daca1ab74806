#pragma once
// Plain state values held by App: what the player edits (the open save and
// the hand) and the help line. Each screen's own state is in its folder of
// src/screens.

#include "gamedata/item_catalogue.h"
#include "save/save_session.h"

#include <array>
#include <cstdint>
#include <string>

namespace tevrin {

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

} // namespace tevrin
