#include "screens/map/map_geometry.h"
#include "screens/map/map_state.h"

#include <algorithm>
#include <cstdlib>

#include <gtest/gtest.h>

namespace tevrin {
namespace {

TEST(MapGeometry, PointerPicksTheCellAndItsSavePosition) {
    struct Case {
        int x, y;
        MapCell cell;
        MapPosition position;
    };
    const Case cases[] = {
        {10, 14, {0, 0}, {0, 0}},       // top-left corner of the surface
        {457, 397, {31, 31}, {255, 3}}, // bottom-right corner
        {24, 20, {1, 0}, {1, 0}},       // second column
        {10, 26, {0, 1}, {32, 0}},      // second row
        {23, 25, {0, 0}, {0, 0}},       // last pixel of the first cell
        {10, 110, {0, 8}, {0, 1}},      // first row of the second band
        {136, 122, {9, 9}, {41, 1}},    // inside a band
    };
    for (const Case& c : cases) {
        const MapCell cell = cellUnderPointer(c.x, c.y);
        EXPECT_EQ(cell, c.cell) << c.x << "," << c.y;
        EXPECT_EQ(positionOf(cell), c.position) << c.x << "," << c.y;
    }
}

TEST(MapGeometry, EveryCellHasOneSavePosition) {
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 256; ++x) {
            const MapPosition position{static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y)};
            const MapCell cell = cellOf(position);
            ASSERT_TRUE(cell.column >= 0 && cell.column < 32 && cell.row >= 0 && cell.row < 32) << x << "," << y;
            ASSERT_EQ(positionOf(cell), position) << x << "," << y;
        }
    }
}

TEST(MapGeometry, ArrowSitsInItsCell) {
    EXPECT_EQ(arrowReference(cellOf({40, 1})), (MapPoint{126, 116})); // cell 8, 9
    EXPECT_EQ(arrowReference(cellOf({0, 0})), (MapPoint{14, 8}));
}

TEST(MapGeometry, ArrowPointsWhereThePartyFaces) {
    const MapPoint p{100, 50};
    const MapPoint facing[] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}}; // north, east, south, west
    for (int direction = 0; direction < 4; ++direction) {
        const auto path = arrowPath(p, direction);
        ASSERT_TRUE(path) << direction;
        const auto& q = *path;
        // The shaft runs 8 pixels towards the tip; the path ends back on the tip.
        const MapPoint shaft{q[1].x - q[0].x, q[1].y - q[0].y};
        EXPECT_EQ(shaft, (MapPoint{8 * facing[direction].x, 8 * facing[direction].y})) << direction;
        EXPECT_EQ(q[4], q[1]) << direction;
        // The barb crosses the shaft at right angles, 8 pixels wide.
        const MapPoint barb{q[3].x - q[2].x, q[3].y - q[2].y};
        EXPECT_EQ(barb.x * shaft.x + barb.y * shaft.y, 0) << direction;
        EXPECT_EQ(std::abs(barb.x) + std::abs(barb.y), 8) << direction;
        for (const MapPoint& point : q) {
            EXPECT_TRUE(point.x >= p.x && point.x <= p.x + 8 && point.y >= p.y && point.y <= p.y + 8) << direction;
        }
    }
    EXPECT_FALSE(arrowPath(p, 4));
    EXPECT_FALSE(arrowPath(p, 255));
}

TEST(MapGeometry, ArrowPulsesBlackRedWhiteRedBlack) {
    struct Mark {
        int step;
        ArrowColour colour;
    };
    const Mark marks[] = {
        {0, {0, 0, 0, ArrowPhase::RedRises}},              // black
        {255, {255, 0, 0, ArrowPhase::GreenBlueRise}},     // red
        {510, {255, 255, 255, ArrowPhase::GreenBlueFall}}, // white
        {765, {255, 0, 0, ArrowPhase::RedFalls}},          // red again
        {1020, {0, 0, 0, ArrowPhase::RedRises}},           // black: one cycle
    };
    ArrowColour colour;
    int step = 0;
    for (const Mark& mark : marks) {
        while (step < mark.step) {
            colour = stepArrowColour(colour);
            ++step;
        }
        EXPECT_EQ(colour, mark.colour) << "step " << step;
    }
}

TEST(MapGeometry, AdvancingManyStepsMatchesSingleSteps) {
    for (const ArrowColour start : {ArrowColour{}, ArrowColour{255, 17, 17, ArrowPhase::GreenBlueFall},
                                    ArrowColour{3, 0, 0, ArrowPhase::RedFalls}}) {
        ArrowColour single = start;
        for (std::uint64_t steps = 0; steps <= 2100; ++steps) {
            ASSERT_EQ(advanceArrowColour(start, steps), single) << steps;
            single = stepArrowColour(single);
        }
    }
}

TEST(MapGeometry, PulseFollowsTheClockNotTheLoop) {
    // However often the loop asks, one cycle takes the same time.
    for (const std::uint64_t passMs : {1ULL, 7ULL, 33ULL, 400ULL}) {
        std::uint64_t steps = 0;
        for (std::uint64_t t = 0; t < kArrowCycleMs; t += passMs) {
            steps += arrowStepsBetween(t, std::min(t + passMs, kArrowCycleMs));
        }
        EXPECT_EQ(steps, static_cast<std::uint64_t>(kArrowCycleSteps)) << passMs;
    }
    EXPECT_EQ(arrowStepsBetween(500, 400), 0U); // a clock that went back adds nothing
}

TEST(MapGeometry, ThumbnailUnderThePointer) {
    struct Case {
        int x, y, index;
    };
    const Case cases[] = {
        {219, 7, 0},    // first thumbnail
        {277, 54, 0},   // its last pixel
        {278, 55, 7},   // second row, second column
        {572, 7, 5},    // end of the first row
        {573, 7, 6},    // x = 573 reaches into the next row's first map
        {573, 199, 30}, // on the last row beyond the empty place
        {514, 245, 29}, // the empty 30th place
    };
    for (const Case& c : cases) EXPECT_EQ(thumbnailUnderPointer(c.x, c.y), c.index) << c.x << "," << c.y;
    for (int row = 0; row < 4; ++row) EXPECT_EQ(thumbnailUnderPointer(573, 7 + 48 * row), 6 * row + 6) << row;
}

TEST(MapGeometry, FrameSurroundsTheThumbnailOfTheMap) {
    EXPECT_EQ(thumbnailFrame(1), (MapPoint{226, 2}));
    EXPECT_EQ(thumbnailFrame(8), (MapPoint{285, 50}));
    EXPECT_EQ(thumbnailFrame(29), (MapPoint{462, 194}));
    // The pointer in the middle of every frame picks that frame's map.
    for (int map = 1; map <= kMapCount; ++map) {
        const MapPoint frame = thumbnailFrame(map);
        EXPECT_EQ(thumbnailUnderPointer(frame.x + 28, frame.y + 23), map - 1) << map;
    }
}

} // namespace
} // namespace tevrin
