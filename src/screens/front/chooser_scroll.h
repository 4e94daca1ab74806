#pragma once
// Scrolling the save chooser's four rows over the save list, as plain logic:
// which arrows are shown follows from the offset alone.

namespace tevrin {

inline constexpr int kChooserRows = 4;

// The up arrow is shown while the offset is above 0.
constexpr bool upArrowShown(int offset) {
    return offset > 0;
}

// The down arrow is shown while an entry lies below row 4.
constexpr bool downArrowShown(int offset, int listSize) {
    return offset + kChooserRows < listSize;
}

// The up arrow: one row up when the offset is above 0. True when it moved.
bool scrollChooserUp(int& offset, int listSize);

// The down arrow: one row down when an entry lies below row 4. True when it moved.
bool scrollChooserDown(int& offset, int listSize);

} // namespace tevrin
