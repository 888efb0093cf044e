#pragma once

#include <array>

namespace paw {

// One level of the match board: its grid, tile kinds, moves, the score to reach and the scores of
// its three stars (the first is the target).
struct MatchLevel {
    int number = 1;
    int width = 6, height = 6;
    int kinds = 4;
    int moves = 12;
    int target = 30;
    std::array<int, 3> stars{30, 45, 60};
};

// Levels 1 to kMatchLevelCount, made by matchLevel's formula.
constexpr int kMatchLevelCount = 250;
// The widest and tallest grid a level gets.
constexpr int kMatchMaxSide = 9;
// Points of one cleared tile in the first clear of a move; each cascade step multiplies them.
constexpr int kMatchTilePoints = 10;

// The level's numbers: grids grow by one every 50 levels, a kind is added every 60, moves and
// target climb slowly; level 1's target is one line of three, so its first match wins.
// A number outside 1..kMatchLevelCount is logged and clamped.
MatchLevel matchLevel(int number);

} // namespace paw
