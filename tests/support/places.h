#pragma once
// The screens' named places by name, as the tests click them: platform.click(place("SAVE")).

#include "screens/board/board_places.h"
#include "ui/rect.h"

#include <span>
#include <string>
#include <string_view>
#include <utility>

#include <gtest/gtest.h>

namespace tevrin {

// Every screen's table of named places.
inline constexpr std::span<const NamedRect> kPlaceTables[] = {kBoardPlaces};

// The place of that name; a name no table holds fails the test (and gives an empty rectangle).
inline Rect place(std::string_view name) {
    for (const auto table : kPlaceTables)
        for (const NamedRect& named : table)
            if (named.name == name) return named.rect;
    ADD_FAILURE() << "no place is named \"" << std::string(name) << "\"";
    return {};
}

// The centre of the place of that name, where a test clicks it.
inline std::pair<int, int> centre(std::string_view name) {
    const Rect found = place(name);
    return {found.centreX(), found.centreY()};
}

} // namespace tevrin
