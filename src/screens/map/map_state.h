#pragma once
// The map screen's own state: its help panel, the arrow's pulse and the note over the map.

#include <cstdint>
#include <string>

namespace tevrin {

// The arrow pulses black, red, white, red, black, one unit per step.
enum class ArrowPhase { RedRises, GreenBlueRise, GreenBlueFall, RedFalls };

struct ArrowColour {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    ArrowPhase phase = ArrowPhase::RedRises;
    friend constexpr bool operator==(ArrowColour, ArrowColour) = default;
};

struct MapState {
    bool helpShown = false;
    ArrowColour arrow;
    std::uint64_t arrowClockMs = 0; // when the arrow's colour last advanced
    std::string note;               // a message of the program's own over the map, UTF-8; "" for none
    std::uint64_t noteUntilMs = 0;  // when the note goes
};

} // namespace tevrin
