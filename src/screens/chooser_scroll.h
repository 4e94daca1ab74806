#pragma once
// Scrolling the save chooser's four rows over the save list, as plain logic:
// which arrow pictures a step draws or covers follows from the offset alone.

namespace tevrin {

inline constexpr int kChooserRows = 4;

// What one arrow click changed on screen.
struct ChooserStep {
    bool moved = false;     // the offset changed: the rows are redrawn
    bool drawUp = false;    // the up arrow appears
    bool coverUp = false;   // the up arrow is covered
    bool drawDown = false;  // the down arrow appears
    bool coverDown = false; // the down arrow is covered
};

// Whether the down arrow is shown when the chooser is entered.
constexpr bool downArrowAtEntry(int listSize) {
    return listSize > kChooserRows;
}

// The up arrow: only when the offset is above 0.
ChooserStep scrollChooserUp(int& offset, int listSize);

// The down arrow: only when an entry lies below row 4.
ChooserStep scrollChooserDown(int& offset, int listSize);

} // namespace tevrin
