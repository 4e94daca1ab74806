#pragma once
// The party board's named places, each a hotspot's rectangle under its name; the board's
// hotspots, the tests, the end-to-end scripts and the art tools all take them from here.

#include "ui/rect.h"

namespace tevrin {

inline constexpr NamedRect kSaveButton{"SAVE", {20, 366, 62, 400}};
inline constexpr NamedRect kMapButton{"MAP", {85, 365, 133, 396}};
inline constexpr NamedRect kOtherSaveButton{"OTHER SAVE", {104, 189, 178, 209}}; // in the edition strip
inline constexpr NamedRect kCompassPlace{"COMPASS", {576, 0, 640, 55}};
inline constexpr NamedRect kAtlasPlace{"ATLAS", {575, 70, 640, 110}};
inline constexpr NamedRect kLanternPlace{"LANTERN", {584, 120, 640, 163}};
inline constexpr NamedRect kPursePlace{"MONEY", {579, 198, 630, 245}};

// Party slot 0..2 on the board: the slot's picture, 132 x 68.
constexpr Rect partySlotRect(int slot) {
    const int left = 184 + 150 * slot;
    return {left, 286, left + 131, 353};
}
// The character's portrait inside the slot, 62 x 64.
constexpr Rect partyPortraitRect(int slot) {
    const Rect outer = partySlotRect(slot);
    return {outer.x1 + 34, outer.y1 + 2, outer.x1 + 95, outer.y1 + 65};
}

inline constexpr NamedRect kBoardPlaces[] = {
    kSaveButton, kMapButton, kOtherSaveButton, kCompassPlace, kAtlasPlace, kLanternPlace, kPursePlace,
};

} // namespace tevrin
