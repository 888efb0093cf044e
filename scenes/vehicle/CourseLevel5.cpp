/*
 * Describes one road as plain data: a chain of ground points and a list of pieces standing on it.
 * Nothing is made in the world here; buildGround draws the chain, and buildPieces walks the list
 * and looks up the ground's height under each piece. The finish stands at 414, the same number as
 * levelLength, and the two are kept equal by hand.
 */
#include "scenes/vehicle/Course.hpp"

namespace paw::scenes::vehicle {

// The fifth course: taller still, with every creature once.
// Pieces stand at x, their y above the ground there.
const Course& courseOfLevel5() {
    // The doubled x at either end of the chain makes upright walls, from 0 to 8 high at -20 and
    // 454. A piece rides on the slope: the coin at 41 stands where the line from (28, 0) to (44,
    // 4) is 3.25 high, so its 1.4 puts it at 4.65.
    static const Course course{
        .ground = {{{-20, 8}, {-20, 0},  {28, 0},     {44, 4},     {60, 0},     {80, 0},   {96, 4},
                    {102, 4}, {114, -1}, {122, -1},   {128, 0},    {144, 0},    {160, 4},  {176, 0},
                    {220, 0}, {236, 4},  {252, 0},    {270, 4.5f}, {276, 4.5f}, {288, -1}, {296, -1},
                    {302, 0}, {320, 0},  {338, 4.5f}, {356, 0},    {454, 0},    {454, 8}}},
        .pieces = {
                   // Scenery
                   {Piece::Butterflies, {60, 0}}, {Piece::RockPile, {250, 0}},
                   {Piece::Coin, {6, 1.4f}},        {Piece::Coin, {10, 1.4f}},
                   {Piece::Coin, {41, 1.4f}},       {Piece::Coin, {47, 1.4f}},
                   {Piece::Fuel, {70, 1.4f}},       {Piece::Coin, {99, 1.4f}},
                   {Piece::CamSettle, {110, 2}},    {Piece::Coin, {116, 1.4f}},
                   {Piece::Coin, {119, 1.4f}},      {Piece::Coin, {157, 1.4f}},
                   {Piece::Coin, {163, 1.4f}},      {Piece::HiddenCoin, {179, 1.4f}},
                   {Piece::Bridge, {184, 0}},       {Piece::Coin, {187, 1.6f}},
                   {Piece::Coin, {190, 1.6f}},      {Piece::Fuel, {209, 1.4f}},
                   {Piece::Coin, {233, 1.4f}},      {Piece::Coin, {239, 1.4f}},
                   {Piece::Coin, {273, 1.4f}},      {Piece::CamSettle, {284, 2}},
                   {Piece::Coin, {290, 1.4f}},      {Piece::Coin, {293, 1.4f}},
                   {Piece::Fuel, {311, 1.4f}},      {Piece::Coin, {335, 1.4f}},
                   {Piece::Coin, {341, 1.4f}},      {Piece::Coin, {378, 1.4f}},
                   {Piece::Fuel, {382, 1.4f}},      {Piece::Star, {394, 1.4f}},
                   {Piece::MegaRock, {402, 0}},     {Piece::Finish, {414, 3}},
                   {Piece::StaticRock, {16, 0.3f}}, {Piece::Crop, {24, 1.4f}},
                   {Piece::Chicken, {64, 0.4f}},    {Piece::Flies, {72, 1.6f}},
                   {Piece::Badger, {132, 0.3f}},    {Piece::RainCloud, {140, 3}},
                   {Piece::Raccoon, {202, 0.4f}},   {Piece::Cuckoo, {306, 0.15f}},
                   {Piece::Log, {314, 1.4f}},       {Piece::Ball, {360, 2}},
                   {Piece::Ghost, {368, 4}},        {Piece::RollingRock, {378, 0.4f}},
                   {Piece::RamTrap, {386, 0}}},
        .levelLength = 414,
        .timeFor3stars = 69,
    };
    // The static is made on the first call and later calls answer the same object, so callers may
    // keep the reference.
    return course;
}

} // namespace paw::scenes::vehicle
