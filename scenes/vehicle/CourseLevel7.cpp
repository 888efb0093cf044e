/*
 * Lays out a road 588 long as constant data, shaped by three jumps among rounder hills. A jump is
 * a flat top 5 high, a drop to -1, a short floor and a climb back to 0. The pieces are tied to
 * those shapes by their x alone, so a ground point that moves does not take its coins or camera
 * zones along.
 */
#include "scenes/vehicle/Course.hpp"

namespace paw::scenes::vehicle {

// The seventh course: high jumps and twice the chickens.
// Pieces stand at x, their y above the ground there.
const Course& courseOfLevel7() {
    // The camera zones stand 8 past the edge of a jump: the edges at 114, 308 and 502 have theirs
    // at 122, 316 and 510. At 122 the road has come down 8 of the 12 units between 5 and -1, so it
    // is 1 high and the zone stands at 3. The coins in the dip lie 2 and 5 past the start of its
    // floor, as 128 and 131 do for the floor at 126. The three-star time goes with the length: 588
    // in 98 is a pace of 6.
    static const Course course{
        .ground = {{{-20, 8}, {-20, 0},  {32, 0},   {50, 4.5f}, {68, 0},  {88, 0},   {108, 5},
                    {114, 5}, {126, -1}, {134, -1}, {140, 0},   {156, 0}, {176, 5},  {196, 0},
                    {242, 0}, {262, 5},  {282, 0},  {302, 5},   {308, 5}, {320, -1}, {328, -1},
                    {334, 0}, {354, 0},  {374, 5},  {394, 0},   {436, 0}, {456, 5},  {476, 0},
                    {496, 5}, {502, 5},  {514, -1}, {522, -1},  {528, 0}, {628, 0},  {628, 8}}},
        .pieces = {
                   // Scenery
                   {Piece::Butterflies, {80, 0}}, {Piece::RockPile, {300, 0}},
                   {Piece::Coin, {6, 1.4f}},          {Piece::Coin, {10, 1.4f}},
                   {Piece::Fuel, {22, 1.4f}},         {Piece::Coin, {47, 1.4f}},
                   {Piece::Coin, {53, 1.4f}},         {Piece::Fuel, {78, 1.4f}},
                   {Piece::Coin, {111, 1.4f}},        {Piece::CamSettle, {122, 2}},
                   {Piece::Coin, {128, 1.4f}},        {Piece::Coin, {131, 1.4f}},
                   {Piece::Coin, {173, 1.4f}},        {Piece::Coin, {179, 1.4f}},
                   {Piece::HiddenCoin, {199, 1.4f}},  {Piece::Bridge, {204, 0}},
                   {Piece::Coin, {207, 1.6f}},        {Piece::Coin, {210, 1.6f}},
                   {Piece::Fuel, {230, 1.4f}},        {Piece::Coin, {259, 1.4f}},
                   {Piece::Coin, {265, 1.4f}},        {Piece::Coin, {305, 1.4f}},
                   {Piece::CamSettle, {316, 2}},      {Piece::Coin, {322, 1.4f}},
                   {Piece::Coin, {325, 1.4f}},        {Piece::Fuel, {344, 1.4f}},
                   {Piece::Coin, {371, 1.4f}},        {Piece::Coin, {377, 1.4f}},
                   {Piece::HiddenCoin, {397, 1.4f}},  {Piece::Bridge, {402, 0}},
                   {Piece::Coin, {405, 1.6f}},        {Piece::Coin, {408, 1.6f}},
                   {Piece::Fuel, {426, 1.4f}},        {Piece::Coin, {453, 1.4f}},
                   {Piece::Coin, {459, 1.4f}},        {Piece::Coin, {499, 1.4f}},
                   {Piece::CamSettle, {510, 2}},      {Piece::Coin, {516, 1.4f}},
                   {Piece::Coin, {519, 1.4f}},        {Piece::Fuel, {538, 1.4f}},
                   {Piece::Coin, {552, 1.4f}},        {Piece::Fuel, {556, 1.4f}},
                   {Piece::Star, {568, 1.4f}},        {Piece::MegaRock, {576, 0}},
                   {Piece::Finish, {588, 3}},         {Piece::StaticRock, {16, 0.3f}},
                   {Piece::Crop, {24, 1.4f}},         {Piece::Chicken, {72, 0.4f}},
                   {Piece::Flies, {80, 1.6f}},        {Piece::Badger, {144, 0.3f}},
                   {Piece::RainCloud, {152, 3}},      {Piece::Raccoon, {222, 0.4f}},
                   {Piece::Cuckoo, {230, 0.15f}},     {Piece::Log, {238, 1.4f}},
                   {Piece::Ball, {338, 2}},           {Piece::Ghost, {346, 4}},
                   {Piece::RollingRock, {476, 0.4f}}, {Piece::RamTrap, {482, 0}},
                   {Piece::Chicken, {532, 0.4f}},     {Piece::Badger, {540, 0.3f}},
                   {Piece::Raccoon, {552, 0.4f}},     {Piece::Ball, {560, 2}}},
        .levelLength = 588,
        .timeFor3stars = 98,
    };
    // Answered by reference to the one static course, so no call after the first builds the lists
    // again.
    return course;
}

} // namespace paw::scenes::vehicle
