/*
 * Lays out the third level as constant data, a chain walled in at x = -20 and x = 310 with the
 * pieces placed along it. The finish at 270 matches levelLength. The steepest stretch drops 4.5
 * over 12 units after the crest at 90, and the camera zone stands at 98, shortly before the foot
 * of that drop at 102.
 */
#include "scenes/vehicle/Course.hpp"

namespace paw::scenes::vehicle {

// The third course: three hills, a jump and a bridge.
// Pieces stand at x, their y above the ground there.
const Course& courseOfLevel3() {
    // Coins stand in pairs around the hilltops at 40, 165 and 212. At 37 the ground is 3 * 9 / 12
    // = 2.25 and at 43 it is 3 - 3 * 3 / 12 = 2.25, so both coins hang at 3.65. Moving a crest
    // means moving its pair too. With the hidden one there are 15 coins.
    static const Course course{
        .ground = {{{-20, 8},
                    {-20, 0},
                    {28, 0},
                    {40, 3},
                    {52, 0},
                    {72, 0},
                    {84, 3.5f},
                    {90, 3.5f},
                    {102, -1},
                    {110, -1},
                    {116, 0},
                    {152, 0},
                    {165, 3},
                    {178, 0},
                    {200, 0},
                    {212, 3.5f},
                    {224, 0},
                    {310, 0},
                    {310, 8}}},
        .pieces = {
                   // Scenery
                   {Piece::RockPile, {120, 0}}, {Piece::Butterflies, {200, 0}},
                   {Piece::Coin, {6, 1.4f}},      {Piece::Coin, {10, 1.4f}},
                   {Piece::Coin, {37, 1.4f}},     {Piece::Coin, {43, 1.4f}},
                   {Piece::Fuel, {62, 1.4f}},     {Piece::Coin, {87, 1.4f}},
                   {Piece::CamSettle, {98, 2}},   {Piece::Coin, {104, 1.4f}},
                   {Piece::Coin, {107, 1.4f}},    {Piece::HiddenCoin, {133, 1.4f}},
                   {Piece::Bridge, {138, 0}},     {Piece::Coin, {141, 1.6f}},
                   {Piece::Coin, {144, 1.6f}},    {Piece::Coin, {162, 1.4f}},
                   {Piece::Coin, {168, 1.4f}},    {Piece::Fuel, {189, 1.4f}},
                   {Piece::Coin, {209, 1.4f}},    {Piece::Coin, {215, 1.4f}},
                   {Piece::Coin, {246, 1.4f}},    {Piece::Fuel, {250, 1.4f}},
                   {Piece::Star, {250, 1.4f}},    {Piece::MegaRock, {258, 0}},
                   {Piece::Finish, {270, 3}},     {Piece::StaticRock, {16, 0.3f}},
                   {Piece::Crop, {24, 1.4f}},     {Piece::Chicken, {56, 0.4f}},
                   {Piece::Badger, {64, 0.3f}},   {Piece::RainCloud, {120, 3}},
                   {Piece::Raccoon, {182, 0.4f}}, {Piece::Log, {190, 1.4f}},
                   {Piece::Cuckoo, {228, 0.15f}}, {Piece::RollingRock, {236, 0.4f}}},
        .levelLength = 270,
        .timeFor3stars = 45,
    };
    // The course is const and shared between calls, so nobody can alter it for the next run.
    return course;
}

} // namespace paw::scenes::vehicle
