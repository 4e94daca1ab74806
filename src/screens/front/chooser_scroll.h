#pragma once
// Scrolling the save chooser's four rows over the save list, as plain logic:
// which arrows are shown follows from the offset alone.

namespace tevrin {

inline constexpr int kChooserRows = 4;

// A click on an arrow moves one row; the arrow held moves on by one row every
// kHeldArrowRepeatMs after the first kHeldArrowDelayMs.
inline constexpr int kHeldArrowDelayMs = 300;
inline constexpr int kHeldArrowRepeatMs = 50;
// Rows a turn of the wheel moves.
inline constexpr int kWheelRows = 3;

// The up arrow is shown while the offset is above 0.
constexpr bool upArrowShown(int offset) {
    return offset > 0;
}

// The down arrow is shown while an entry lies below row 4.
constexpr bool downArrowShown(int offset, int listSize) {
    return offset + kChooserRows < listSize;
}

enum class ChooserMove {
    RowUp,   // the up arrow, the Up key
    RowDown, // the down arrow, the Down key
    WheelUp, // kWheelRows up
    WheelDown,
    PageUp, // the four rows
    PageDown,
    First, // Home
    Last,  // End: the last entry in row 4
};

// Moves the offset, never above the first entry nor past the last in row 4.
// True when it moved.
bool scrollChooser(int& offset, int listSize, ChooserMove move);

} // namespace tevrin
