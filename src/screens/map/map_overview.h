#pragma once
// The board's list of the 29 maps, opened by "MOVE CAMP": a click on a
// thumbnail sends the party's camp to that map, on the same cell.

// The board's map list: the thumbnails of the known maps in the panel area;
// a click moves the party to a map and opens the map screen.

namespace tevrin {

struct App;

// MAPALL over the panel area, the current map framed.
void openMapOverview(App& app);

} // namespace tevrin
