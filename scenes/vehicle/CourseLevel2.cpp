/*
 * Describes the second level in the same form: a single chain between two walls, at x = -20 and x
 * = 280, and a piece list. Finish and levelLength agree at 240 and have to be moved together.
 * Night falls at 90 and ends at 170, so the bridge and the second fuel stop lie in the dark.
 */
#include "scenes/vehicle/Course.hpp"

namespace paw::scenes::vehicle {

// The second course: longer, with steeper hills, a dip before the bridge and two fuel stops.
// Pieces stand at x, their y above the ground there.
const Course& courseOfLevel2() {
    // The first fuel stands on a climb: the ground at 54 is 3 * 4 / 10 = 1.2, so its own 1.4
    // brings it to 2.6. Changing a ground point therefore shifts the pieces on both slopes beside
    // it. The list holds 15 coins with the hidden one, and the time of 42 asks for a mean pace of
    // about 5.7 units.
    static const Course course{
        .ground = {{{-20, 8},
                    {-20, 0},
                    {12, 0},
                    {24, 2.5f},
                    {36, 0},
                    {50, 0},
                    {60, 3},
                    {66, 3},
                    {78, -1},
                    {86, -1},
                    {100, 1.5f},
                    {116, 1.5f},
                    {126, 0},
                    {150, 2},
                    {170, 0},
                    {280, 0},
                    {280, 8}}},
        .pieces = {
                   // Scenery
                   {Piece::Butterflies, {30, 0}}, {Piece::NightZone, {90, 0}}, {Piece::DayZone, {170, 0}},
                   {Piece::Coin, {6, 1.4f}},        {Piece::Coin, {10, 1.4f}},
                   {Piece::Coin, {20, 1.4f}},       {Piece::Coin, {28, 1.4f}},
                   {Piece::Coin, {42, 1.4f}},       {Piece::Coin, {46, 1.4f}},
                   {Piece::Fuel, {54, 1.4f}},       {Piece::Coin, {63, 1.4f}},
                   {Piece::CamSettle, {74, 2}},     {Piece::Coin, {82, 1.4f}},
                   {Piece::HiddenCoin, {92, 1.4f}}, {Piece::Bridge, {104, 0}},
                   {Piece::Coin, {107, 1.6f}},      {Piece::Coin, {111, 1.6f}},
                   {Piece::Fuel, {130, 1.4f}},      {Piece::Coin, {140, 1.4f}},
                   {Piece::Coin, {158, 1.4f}},      {Piece::Coin, {180, 1.4f}},
                   {Piece::Star, {195, 1.4f}},      {Piece::Coin, {210, 1.4f}},
                   {Piece::Finish, {240, 3}},       {Piece::Chicken, {40, 0.4f}},
                   {Piece::Crop, {48, 1.4f}},       {Piece::Badger, {84, 0.3f}},
                   {Piece::RainCloud, {120, 3}},    {Piece::Raccoon, {136, 0.4f}},
                   {Piece::Log, {162, 1.4f}},       {Piece::Cuckoo, {175, 0.15f}},
                   {Piece::StaticRock, {16, 0.3f}}, {Piece::RollingRock, {188, 0.4f}},
                   {Piece::MegaRock, {228, 0}}},
        .levelLength = 240,
        .timeFor3stars = 42,
    };
    // Callers share this one course, which lives until the program ends, so the reference can be
    // kept.
    return course;
}

} // namespace paw::scenes::vehicle
