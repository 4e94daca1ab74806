#pragma once
// The item in hand: carrying it between slots and showing it as the pointer.

#include "save/save_record.h"

namespace tevrin {

struct App;

void drawItemPicture(App& app, ItemCode code, int x, int y); // 40 x 40 icon of a catalogue code

} // namespace tevrin
