#pragma once
// The arithmetic of the board's bars, paging and strip: pure functions of a
// pointer position or a save value, so the drawing and the drags agree.
// Integer forms of the game-style fractions; for the unsigned values the
// board holds they truncate exactly like the fractions do.

#include "save/save_record.h"

namespace tevrin {

inline constexpr int kPurseMax = 32767;

// Purse bar drag: 0 at x = 223, 32767 at x = 571.
constexpr int purseValueAt(int x) {
    return (x - 223) * kPurseMax / 348;
}
// Right edge of the purse bar as drawn for a money value.
constexpr int purseBarRight(unsigned money) {
    return 228 + 2 * static_cast<int>(money * 174 / kPurseMax);
}

// Health (scale 127) and magic (scale 255) bars: 103 steps of 2 pixels.
constexpr int pointsBarSteps(unsigned value, int scale) {
    return static_cast<int>(value * 103 / scale);
}
constexpr int pointsStepAt(int y) {
    return (244 - y) / 2;
}
constexpr int pointsValueAt(int y, int scale) {
    return scale * pointsStepAt(y) / 103;
}

// Skill bars: levels 0..10 over 58 steps.
constexpr int skillBarTop(unsigned level) {
    return 2 * (92 - static_cast<int>(level * 58 / 10));
}
constexpr int skillValueAt(int y) {
    return 10 * ((191 - y) / 2) / 58;
}

// Backpack paging by one (left button) or by nine (right button), wrapping over 48.
constexpr int pageBackpack(int first, int step) {
    return ((first + step) % kBackpackSlots + kBackpackSlots) % kBackpackSlots;
}

// The strip column under x and the backpack index it shows.
constexpr int stripColumnAt(int x) {
    return (x - 210) / 42;
}
constexpr int stripIndex(int first, int column) {
    return (first + column) % kBackpackSlots;
}

} // namespace tevrin
