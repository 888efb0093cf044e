/*
 * Holds the first level as plain data: one ground chain, the pieces on it, the length and the
 * three-star time. The chain starts and ends with an upright wall 8 high, which closes the course
 * at x = -20 and x = 240. The finish stands at 200, equal to levelLength, so 40 units of flat
 * ground remain behind it.
 */
#include "scenes/vehicle/Course.hpp"

namespace paw::scenes::vehicle {

// The first course: gentle hills, a jump on the flat before a ramp, a bridge and everything a rider
// can meet.
// Pieces stand at x, their y above the ground there.
const Course& courseOfLevel1() {
    // Built on the first call. The pieces are not sorted by x: the still rock at 14 comes after
    // the star at 170, so code reading the list must not rely on order. The ground at 70 is 1.5 -
    // 2 * 6 / 10 = 0.3, which puts the camera zone there at 2.3. There are 17 coins to count, the
    // hidden one included.
    static const Course course{
        .ground = {{{-20, 8},
                    {-20, 0},
                    {10, 0},
                    {25, 1.5f},
                    {40, 0},
                    {55, 0},
                    {62, 1.5f},
                    {64, 1.5f},
                    {74, -0.5f},
                    {80, -0.5f},
                    {95, 1},
                    {110, 1},
                    {118, 0},
                    {240, 0},
                    {240, 8}}},
        .pieces = {
                   // Scenery
                   {Piece::Butterflies, {20, 0}}, {Piece::RockPile, {145, 0}}, {Piece::WoodPile, {180, 0}},
                   {Piece::Coin, {8, 1.4f}},      {Piece::Coin, {12, 1.4f}},     {Piece::Coin, {16, 1.4f}},
                   {Piece::Coin, {30, 1.4f}},     {Piece::Coin, {34, 1.4f}},     {Piece::Coin, {45, 1.4f}},
                   {Piece::Coin, {48, 1.4f}},     {Piece::Fuel, {58, 1.4f}},     {Piece::CamSettle, {70, 2}},
                   {Piece::Coin, {74, 1.4f}},     {Piece::Coin, {77, 1.4f}},     {Piece::Coin, {86, 1.4f}},
                   {Piece::HiddenCoin, {92, 1.4f}}, {Piece::Bridge, {98, 0}},    {Piece::Coin, {101, 1.6f}},
                   {Piece::Coin, {104, 1.6f}},    {Piece::Fuel, {120, 1.4f}},    {Piece::Coin, {125, 1.4f}},
                   {Piece::Coin, {131, 1.4f}},    {Piece::Coin, {150, 1.4f}},    {Piece::Finish, {200, 3}},
                   {Piece::Crop, {20, 1.4f}},     {Piece::Flies, {27, 1.6f}},    {Piece::RainCloud, {38, 3}},
                   {Piece::Chicken, {50, 0.4f}},  {Piece::Badger, {68, 0.3f}},   {Piece::Cuckoo, {89, 0.15f}},
                   {Piece::Ball, {108, 2}},       {Piece::Ghost, {114, 4}},      {Piece::Raccoon, {122, 0.4f}},
                   {Piece::Log, {128, 1.4f}},     {Piece::RamTrap, {138, 0}},    {Piece::Coin, {160, 1.4f}},
                   {Piece::Star, {170, 1.4f}},    {Piece::RollingRock, {33, 0.4f}},
                   {Piece::StaticRock, {14, 0.3f}}, {Piece::MegaRock, {190, 0}}},
        .levelLength = 200,
        .timeFor3stars = 35,
    };
    // The same object is returned each time and is const; a changed course has to be a copy, as
    // withoutCreatures makes.
    return course;
}

} // namespace paw::scenes::vehicle
