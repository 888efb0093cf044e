/*
 * Holds a course 500 long as one constant: the ground's outline, the pieces on it, the length and
 * the three-star time. The pieces come in runs: scenery, then pick-ups and markers from left to
 * right up to the finish, then a last run that starts again at x 16. buildPieces takes them in the
 * order written, so the list must not be read as sorted by x.
 */
#include "scenes/vehicle/Course.hpp"

namespace paw::scenes::vehicle {

// The sixth course: long climbs between three fuel stops and a second bridge.
// Pieces stand at x, their y above the ground there.
const Course& courseOfLevel6() {
    // Pieces around a bridge keep fixed distances. The hill ends at 188, the hidden coin follows
    // at 191 and the bridge at 196, which is 8 long and so reaches 204. Its coins at 199 and 202
    // are 1.6 up and not 1.4, as the plank is 0.2 thick. The bridge at 386 repeats the set 190
    // further on. The wood pile at 420 sits on a peak 5 high, and its zone lies 3 before it, at
    // 417.
    static const Course course{
        .ground = {{{-20, 8},  {-20, 0},  {30, 0},  {48, 4.5f}, {66, 0},   {88, 0},  {106, 4.5f}, {112, 4.5f},
                    {124, -1}, {132, -1}, {138, 0}, {156, 0},   {172, 4},  {188, 0}, {234, 0},    {252, 4.5f},
                    {270, 0},  {290, 5},  {296, 5}, {308, -1},  {316, -1}, {322, 0}, {342, 0},    {360, 4.5f},
                    {378, 0},  {400, 0},  {420, 5}, {440, 0},   {540, 0},  {540, 8}}},
        .pieces = {
                   // Scenery
                   {Piece::NightZone, {200, 0}}, {Piece::DayZone, {350, 0}}, {Piece::WoodPile, {420, 0}},
                   {Piece::Coin, {6, 1.4f}},          {Piece::Coin, {10, 1.4f}},
                   {Piece::Coin, {45, 1.4f}},         {Piece::Coin, {51, 1.4f}},
                   {Piece::Fuel, {77, 1.4f}},         {Piece::Coin, {109, 1.4f}},
                   {Piece::CamSettle, {120, 2}},      {Piece::Coin, {126, 1.4f}},
                   {Piece::Coin, {129, 1.4f}},        {Piece::Coin, {169, 1.4f}},
                   {Piece::Coin, {175, 1.4f}},        {Piece::HiddenCoin, {191, 1.4f}},
                   {Piece::Bridge, {196, 0}},         {Piece::Coin, {199, 1.6f}},
                   {Piece::Coin, {202, 1.6f}},        {Piece::Fuel, {222, 1.4f}},
                   {Piece::Coin, {249, 1.4f}},        {Piece::Coin, {255, 1.4f}},
                   {Piece::Coin, {293, 1.4f}},        {Piece::CamSettle, {304, 2}},
                   {Piece::Coin, {310, 1.4f}},        {Piece::Coin, {313, 1.4f}},
                   {Piece::Fuel, {332, 1.4f}},        {Piece::Coin, {357, 1.4f}},
                   {Piece::Coin, {363, 1.4f}},        {Piece::HiddenCoin, {381, 1.4f}},
                   {Piece::Bridge, {386, 0}},         {Piece::Coin, {389, 1.6f}},
                   {Piece::Coin, {392, 1.6f}},        {Piece::Coin, {417, 1.4f}},
                   {Piece::Coin, {423, 1.4f}},        {Piece::Fuel, {450, 1.4f}},
                   {Piece::Coin, {464, 1.4f}},        {Piece::Fuel, {468, 1.4f}},
                   {Piece::Star, {480, 1.4f}},        {Piece::MegaRock, {488, 0}},
                   {Piece::Finish, {500, 3}},         {Piece::StaticRock, {16, 0.3f}},
                   {Piece::Crop, {24, 1.4f}},         {Piece::Chicken, {70, 0.4f}},
                   {Piece::Flies, {78, 1.6f}},        {Piece::Badger, {142, 0.3f}},
                   {Piece::RainCloud, {150, 3}},      {Piece::Raccoon, {214, 0.4f}},
                   {Piece::Cuckoo, {222, 0.15f}},     {Piece::Log, {230, 1.4f}},
                   {Piece::Ball, {326, 2}},           {Piece::Ghost, {334, 4}},
                   {Piece::RollingRock, {444, 0.4f}}, {Piece::RamTrap, {452, 0}},
                   {Piece::Chicken, {464, 0.4f}},     {Piece::Badger, {472, 0.3f}}},
        .levelLength = 500,
        .timeFor3stars = 83,
    };
    return course;
}

} // namespace paw::scenes::vehicle
