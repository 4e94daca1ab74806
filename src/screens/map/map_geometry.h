#pragma once
// The arithmetic of the map screen: cells of the 32 x 32 grid and the save's
// locX/locY, the pointer over the map picture, the arrow's outline, the arrow's
// colour pulse and the thumbnails of the map list.

#include "gamedata/game_tables.h"
#include "screens/map/map_state.h"

#include <array>
#include <cstdint>
#include <optional>

namespace tevrin {

inline constexpr int kMapGridSize = 32;

// Maps 1..29 exist; a save may name any other number.
constexpr bool isKnownMap(int map) {
    return map >= 1 && map <= kMapCount;
}

struct MapCell {
    int column = 0; // 0..31
    int row = 0;    // 0..31
    friend constexpr bool operator==(MapCell, MapCell) = default;
};

// The save keeps a cell as (locX, locY): locY is the band of eight rows, locX
// the cell inside the band.
struct MapPosition {
    std::uint8_t x = 0;
    std::uint8_t y = 0;
    friend constexpr bool operator==(MapPosition, MapPosition) = default;
};

constexpr MapCell cellOf(MapPosition position) {
    return {position.x % kMapGridSize, 8 * position.y + position.x / kMapGridSize};
}

constexpr MapPosition positionOf(MapCell cell) {
    const int index = kMapGridSize * cell.row + cell.column;
    return {static_cast<std::uint8_t>(index % 256), static_cast<std::uint8_t>(index / 256)};
}

// The map surface in window pixels (inclusive): cells are 14 wide and 12 high.
inline constexpr int kSurfaceLeft = 10;
inline constexpr int kSurfaceTop = 14;
inline constexpr int kSurfaceRight = 457;
inline constexpr int kSurfaceBottom = 397;

// The cell under a pointer inside the surface.
constexpr MapCell cellUnderPointer(int x, int y) {
    return {(x - kSurfaceLeft) / 14, (y - kSurfaceTop) / 12};
}

struct MapPoint {
    int x = 0;
    int y = 0;
    friend constexpr bool operator==(MapPoint, MapPoint) = default;
};

// The top-left corner of the arrow's 8 x 8 box in a cell.
constexpr MapPoint arrowReference(MapCell cell) {
    return {14 + 14 * cell.column, 8 + 12 * cell.row};
}

// The arrow as four connected segments through five points, pointing north (0),
// east (1), south (2) or west (3); no arrow for any other direction.
using ArrowPath = std::array<MapPoint, 5>;
std::optional<ArrowPath> arrowPath(MapPoint reference, int direction);

inline constexpr int kArrowCycleSteps = 1020;

ArrowColour stepArrowColour(ArrowColour colour);
// The colour `steps` steps later (any number of whole cycles are skipped).
ArrowColour advanceArrowColour(ArrowColour colour, std::uint64_t steps);

// The pulse runs on the clock, not on the loop's speed: one cycle per
// kArrowCycleMs. The steps due between two clock readings.
inline constexpr std::uint64_t kArrowCycleMs = 1530;
constexpr std::uint64_t arrowStepsBetween(std::uint64_t fromMs, std::uint64_t toMs) {
    const auto stepsAt = [](std::uint64_t ms) { return ms * kArrowCycleSteps / kArrowCycleMs; };
    return toMs > fromMs ? stepsAt(toMs) - stepsAt(fromMs) : 0;
}

// The map list on the board: MAPALL over the panel area, six thumbnails a row.

// The thumbnail index under a pointer in the list's hotspot (219..573, 7..245);
// 29 and 30 are places without a map.
constexpr int thumbnailUnderPointer(int x, int y) {
    return 6 * ((y - 7) / 48) + (x - 219) / 59;
}

// The frame around the thumbnail of map 1..29: top-left corner, 57 x 46.
constexpr MapPoint thumbnailFrame(int map) {
    const int i = map - 1;
    return {226 + 59 * (i % 6), 2 + 48 * (i / 6)};
}

} // namespace tevrin
