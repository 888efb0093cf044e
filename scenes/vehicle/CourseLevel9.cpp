/*
 * Sets out the road of 790 and its pieces as one constant, which the ground and piece builders
 * read. The hills grow from 5 at x 56 to 6 from x 520 on, and three of them are cut into jumps
 * with a floor at -1. The last run of the list, from the static rock at 16 to the ram trap at 762,
 * holds 13 kinds of piece, twice each. Night and day zones at 380 and 600 mark off a stretch of
 * 220 between them.
 */
#include "scenes/vehicle/Course.hpp"

namespace paw::scenes::vehicle {

// The last course: the longest, nearly every creature twice.
// Pieces stand at x, their y above the ground there.
const Course& courseOfLevel9() {
    // The way home follows a fixed pattern, measured back from the finish at 790: the big rock is
    // 12 before it, the star 20, and the last fuel 32, at 758. A new length means moving these
    // together with levelLength, the end of the ground at 830 and the three-star time, where 790
    // in 132 is a pace of just under 6. The rock pile at 700 is on the far side of the last hill,
    // where the road has come down from 6 to 5.5. The ram trap at 328 is on a climb, at 6 of its
    // 24 units, so the road there is 1.375 high.
    static const Course course{
        .ground = {{{-20, 8},    {-20, 0},    {36, 0},     {56, 5},     {76, 0},     {104, 0},    {126, 5.5f},
                    {132, 5.5f}, {144, -1},   {152, -1},   {158, 0},    {182, 0},    {204, 5.5f}, {226, 0},
                    {278, 0},    {300, 5.5f}, {322, 0},    {346, 5.5f}, {352, 5.5f}, {364, -1},   {372, -1},
                    {378, 0},    {404, 0},    {426, 5.5f}, {448, 0},    {496, 0},    {520, 6},    {544, 0},
                    {568, 6},    {574, 6},    {586, -1},   {594, -1},   {600, 0},    {626, 0},    {650, 6},
                    {674, 0},    {698, 6},    {722, 0},    {830, 0},    {830, 8}}},
        .pieces = {
                   // Scenery
                   {Piece::Butterflies, {100, 0}}, {Piece::NightZone, {380, 0}}, {Piece::DayZone, {600, 0}}, {Piece::RockPile, {700, 0}},
                   {Piece::Coin, {6, 1.4f}},          {Piece::Coin, {10, 1.4f}},
                   {Piece::Fuel, {24, 1.4f}},         {Piece::Coin, {53, 1.4f}},
                   {Piece::Coin, {59, 1.4f}},         {Piece::Fuel, {90, 1.4f}},
                   {Piece::Coin, {129, 1.4f}},        {Piece::CamSettle, {140, 2}},
                   {Piece::Coin, {146, 1.4f}},        {Piece::Coin, {149, 1.4f}},
                   {Piece::Fuel, {170, 1.4f}},        {Piece::Coin, {201, 1.4f}},
                   {Piece::Coin, {207, 1.4f}},        {Piece::HiddenCoin, {229, 1.4f}},
                   {Piece::Bridge, {234, 0}},         {Piece::Coin, {237, 1.6f}},
                   {Piece::Coin, {240, 1.6f}},        {Piece::Fuel, {263, 1.4f}},
                   {Piece::Coin, {297, 1.4f}},        {Piece::Coin, {303, 1.4f}},
                   {Piece::Coin, {349, 1.4f}},        {Piece::CamSettle, {360, 2}},
                   {Piece::Coin, {366, 1.4f}},        {Piece::Coin, {369, 1.4f}},
                   {Piece::Fuel, {391, 1.4f}},        {Piece::Coin, {423, 1.4f}},
                   {Piece::Coin, {429, 1.4f}},        {Piece::HiddenCoin, {451, 1.4f}},
                   {Piece::Bridge, {456, 0}},         {Piece::Coin, {459, 1.6f}},
                   {Piece::Coin, {462, 1.6f}},        {Piece::Fuel, {483, 1.4f}},
                   {Piece::Coin, {517, 1.4f}},        {Piece::Coin, {523, 1.4f}},
                   {Piece::Coin, {571, 1.4f}},        {Piece::CamSettle, {582, 2}},
                   {Piece::Coin, {588, 1.4f}},        {Piece::Coin, {591, 1.4f}},
                   {Piece::Fuel, {613, 1.4f}},        {Piece::Coin, {647, 1.4f}},
                   {Piece::Coin, {653, 1.4f}},        {Piece::Coin, {695, 1.4f}},
                   {Piece::Coin, {701, 1.4f}},        {Piece::Fuel, {736, 1.4f}},
                   {Piece::Coin, {754, 1.4f}},        {Piece::Fuel, {758, 1.4f}},
                   {Piece::Star, {770, 1.4f}},        {Piece::MegaRock, {778, 0}},
                   {Piece::Finish, {790, 3}},         {Piece::StaticRock, {16, 0.3f}},
                   {Piece::Crop, {24, 1.4f}},         {Piece::Chicken, {32, 0.4f}},
                   {Piece::Flies, {80, 1.6f}},        {Piece::Badger, {88, 0.3f}},
                   {Piece::RainCloud, {96, 3}},       {Piece::Raccoon, {162, 0.4f}},
                   {Piece::Cuckoo, {170, 0.15f}},     {Piece::Log, {178, 1.4f}},
                   {Piece::Ball, {252, 2}},           {Piece::Ghost, {260, 4}},
                   {Piece::RollingRock, {322, 0.4f}}, {Piece::RamTrap, {328, 0}},
                   {Piece::Crop, {390, 1.4f}},        {Piece::StaticRock, {398, 0.3f}},
                   {Piece::Chicken, {474, 0.4f}},     {Piece::Flies, {482, 1.6f}},
                   {Piece::Badger, {490, 0.3f}},      {Piece::RainCloud, {604, 3}},
                   {Piece::Raccoon, {612, 0.4f}},     {Piece::Cuckoo, {620, 0.15f}},
                   {Piece::Log, {726, 1.4f}},         {Piece::Ball, {734, 2}},
                   {Piece::Ghost, {742, 4}},          {Piece::RollingRock, {754, 0.4f}},
                   {Piece::RamTrap, {762, 0}}},
        .levelLength = 790,
        .timeFor3stars = 132,
    };
    // The object lasts until the program ends, so pointers into its ground and pieces stay good as
    // well.
    return course;
}

} // namespace paw::scenes::vehicle
