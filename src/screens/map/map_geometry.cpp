/*
 * Computes the map arrow's outline and its colour pulse. arrowPath places five points in an 8 x 8
 * box for one of four directions. stepArrowColour moves a colour one step through a four-phase
 * cycle of 1020 steps. advanceArrowColour instead turns the colour into its position in that
 * cycle, adds the steps modulo the cycle and rebuilds the colour, so large jumps need no loop.
 */
#include "screens/map/map_geometry.h"

#include "screens/map/map_state.h"

namespace tevrin {

std::optional<ArrowPath> arrowPath(MapPoint p, int direction) {
    switch (direction) {
    case 0:
        // North: the shaft runs from the bottom centre up to the tip, then the left barb, the
        // crossbar at y+3 and the right barb lead back to the tip. The other cases rotate this
        // shape.
        return ArrowPath{{{p.x + 4, p.y + 8}, {p.x + 4, p.y}, {p.x, p.y + 3}, {p.x + 8, p.y + 3}, {p.x + 4, p.y}}};
    case 1:
        return ArrowPath{{{p.x, p.y + 4}, {p.x + 8, p.y + 4}, {p.x + 5, p.y}, {p.x + 5, p.y + 8}, {p.x + 8, p.y + 4}}};
    case 2:
        return ArrowPath{{{p.x + 4, p.y}, {p.x + 4, p.y + 8}, {p.x, p.y + 5}, {p.x + 8, p.y + 5}, {p.x + 4, p.y + 8}}};
    case 3:
        return ArrowPath{{{p.x + 8, p.y + 4}, {p.x, p.y + 4}, {p.x + 3, p.y}, {p.x + 3, p.y + 8}, {p.x, p.y + 4}}};
    default:
        return std::nullopt;
    }
}

ArrowColour stepArrowColour(ArrowColour c) {
    switch (c.phase) {
    case ArrowPhase::RedRises:
        // Each phase takes 255 steps, 1020 in all. Green and blue move together, so the colour
        // runs black, red, white, red, black.
        if (++c.red == 255) c.phase = ArrowPhase::GreenBlueRise;
        break;
    case ArrowPhase::GreenBlueRise:
        ++c.blue;
        if (++c.green == 255) c.phase = ArrowPhase::GreenBlueFall;
        break;
    case ArrowPhase::GreenBlueFall:
        --c.blue;
        if (--c.green == 0) c.phase = ArrowPhase::RedFalls;
        break;
    case ArrowPhase::RedFalls:
        if (--c.red == 0) c.phase = ArrowPhase::RedRises;
        break;
    }
    return c;
}

namespace {

// Where in the cycle a colour stands, 0..1019 (0 = black, rising red).
int cyclePosition(ArrowColour c) {
    switch (c.phase) {
    case ArrowPhase::RedRises:
        return c.red;
    case ArrowPhase::GreenBlueRise:
        return 255 + c.green;
    case ArrowPhase::GreenBlueFall:
        return 765 - c.green;
    case ArrowPhase::RedFalls:
        break;
    }
    // Example: red 255 gives 765, and red 0 gives 1020 % 1020 = 0, the same position as black at
    // the start of RedRises.
    return (kArrowCycleSteps - c.red) % kArrowCycleSteps;
}

ArrowColour colourAt(int position) {
    const auto level = [](int v) { return static_cast<std::uint8_t>(v); };
    // This is the inverse of cyclePosition. Example: 600 falls in the third phase with green and
    // blue at 165.
    if (position < 255) return {level(position), 0, 0, ArrowPhase::RedRises};
    if (position < 510) return {255, level(position - 255), level(position - 255), ArrowPhase::GreenBlueRise};
    if (position < 765) return {255, level(765 - position), level(765 - position), ArrowPhase::GreenBlueFall};
    return {level(kArrowCycleSteps - position), 0, 0, ArrowPhase::RedFalls};
}

} // namespace

ArrowColour advanceArrowColour(ArrowColour colour, std::uint64_t steps) {
    // Example: position 1000 plus 50 steps gives 1050 % 1020 = 30, which is red 30 while rising.
    const auto position = (static_cast<std::uint64_t>(cyclePosition(colour)) + steps) % kArrowCycleSteps;
    return colourAt(static_cast<int>(position));
}

} // namespace tevrin
