#pragma once
// The save chooser's preview under its rows, for the row under the pointer: a
// ScummVM save's slot and file name, and its picture of the game in a sunken
// frame when the file has one.

#include "ui/colour.h"
#include "ui/rect.h"

namespace tevrin {

struct App;
struct SaveListEntry;

// The face of the chooser's red-brown panels, which also covers a hidden arrow.
inline constexpr Rgb kChooserFace{166, 89, 77};

// The preview's place on the panel face, left of the down arrow.
inline constexpr Rect kPreviewArea{62, 276, 298, 336};
// The picture's frame and, inside it, the picture's box (the picture, scaled
// by a whole factor, centred on black).
inline constexpr Rect kPreviewFrame{64, 278, 151, 335};
inline constexpr Rect kPreviewPicture{68, 282, 147, 331};
// The slot's and the file name's lines, centred right of the frame.
inline constexpr Rect kPreviewTextArea{kPreviewFrame.x2 + 8, kPreviewArea.y1, kPreviewArea.x2 - 4, kPreviewArea.y2};
inline constexpr int kPreviewSlotY = 284;
inline constexpr int kPreviewNameY = 310;

// Draws the entry's preview, or clears the place for none (nullptr) or a DOS save.
void drawChooserPreview(App& app, const SaveListEntry* entry);

} // namespace tevrin
