#pragma once
// The item picker in the board's panel area (its hotspots are in
// item_picker_hotspots.cpp).

namespace tevrin {

struct App;

// Closes the panel area and draws the picker anew from the picker state; presents.
void drawItemPicker(App& app);

} // namespace tevrin
