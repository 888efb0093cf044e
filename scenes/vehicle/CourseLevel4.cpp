/*
 * Sets out the fourth level, the longest of these first four, as one walled chain from x = -20 to
 * x = 394 and its pieces. Finish and levelLength are both 354, and 40 units of flat ground follow.
 * Night lasts from 120 to 240, so the second jump begins in the dark and the light returns in the
 * dip after it.
 */
#include "scenes/vehicle/Course.hpp"

namespace paw::scenes::vehicle {

// The fourth course: taller hills, two jumps and a ram trap.
// Pieces stand at x, their y above the ground there.
const Course& courseOfLevel4() {
    // The two jumps share one shape: a top at 4, a fall to -1 over 12 units and a camera zone 4
    // units before the foot, at 102 and 234. The ground at 102 is 4 - 5 * 8 / 12, about 0.67, so
    // that zone sits near 2.67. There are 18 coins with the hidden one, and 354 units in a time of
    // 59 need a mean pace of 6.
    static const Course course{
        .ground = {{{-20, 8}, {-20, 0},  {26, 0},   {40, 3.5f}, {54, 0},   {72, 0},     {88, 4},
                    {94, 4},  {106, -1}, {114, -1}, {120, 0},   {134, 0},  {148, 3.5f}, {162, 0},
                    {204, 0}, {220, 4},  {226, 4},  {238, -1},  {246, -1}, {252, 0},    {266, 0},
                    {282, 4}, {298, 0},  {394, 0},  {394, 8}}},
        .pieces = {
                   // Scenery
                   {Piece::NightZone, {120, 0}}, {Piece::DayZone, {240, 0}}, {Piece::WoodPile, {300, 0}},
                   {Piece::Coin, {6, 1.4f}},      {Piece::Coin, {10, 1.4f}},
                   {Piece::Coin, {37, 1.4f}},     {Piece::Coin, {43, 1.4f}},
                   {Piece::Fuel, {63, 1.4f}},     {Piece::Coin, {91, 1.4f}},
                   {Piece::CamSettle, {102, 2}},  {Piece::Coin, {108, 1.4f}},
                   {Piece::Coin, {111, 1.4f}},    {Piece::Coin, {145, 1.4f}},
                   {Piece::Coin, {151, 1.4f}},    {Piece::HiddenCoin, {165, 1.4f}},
                   {Piece::Bridge, {170, 0}},     {Piece::Coin, {173, 1.6f}},
                   {Piece::Coin, {176, 1.6f}},    {Piece::Fuel, {194, 1.4f}},
                   {Piece::Coin, {223, 1.4f}},    {Piece::CamSettle, {234, 2}},
                   {Piece::Coin, {240, 1.4f}},    {Piece::Coin, {243, 1.4f}},
                   {Piece::Coin, {279, 1.4f}},    {Piece::Coin, {285, 1.4f}},
                   {Piece::Coin, {318, 1.4f}},    {Piece::Fuel, {322, 1.4f}},
                   {Piece::Star, {334, 1.4f}},    {Piece::MegaRock, {342, 0}},
                   {Piece::Finish, {354, 3}},     {Piece::StaticRock, {16, 0.3f}},
                   {Piece::Crop, {58, 1.4f}},     {Piece::Chicken, {66, 0.4f}},
                   {Piece::Flies, {124, 1.6f}},   {Piece::Badger, {188, 0.3f}},
                   {Piece::RainCloud, {196, 3}},  {Piece::Raccoon, {256, 0.4f}},
                   {Piece::Cuckoo, {302, 0.15f}}, {Piece::Log, {310, 1.4f}},
                   {Piece::RamTrap, {318, 0}},    {Piece::RollingRock, {326, 0.4f}}},
        .levelLength = 354,
        .timeFor3stars = 59,
    };
    return course;
}

} // namespace paw::scenes::vehicle
