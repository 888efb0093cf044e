/*
 * Gives a course 670 long with hills up to 5.5 high, as data for the builders of ground and
 * pieces. The ground is a single chain whose points go from left to right, an order the drawing of
 * the strips relies on to hang them below the line. Past the finish the flat road runs on for 40
 * more, to the wall at 710, which leaves the vehicle room beyond the line.
 */
#include "scenes/vehicle/Course.hpp"

namespace paw::scenes::vehicle {

// The eighth course: the tallest hills yet, three jumps and more rocks.
// Pieces stand at x, their y above the ground there.
const Course& courseOfLevel8() {
    // The named members must stay in the order in which Course declares them, or the code does not
    // compile. The last run of pieces is not strictly sorted: the cuckoo at 236 comes after the
    // raccoon at 240. Pieces may share an x, as the coin and the rolling rock at 634 do, since
    // their own y sets them apart, 1.4 against 0.4. The wood pile at 520 stands on the edge of the
    // third jump, 5.5 high, and its zone at 517 is still on the flat top. The day zone at 450 is 2
    // up the slope from 448, where the road is 0.5 high.
    static const Course course{
        .ground = {{{-20, 8},    {-20, 0},    {30, 0},   {50, 5},     {70, 0},     {92, 0},     {112, 5},
                    {118, 5},    {130, -1},   {138, -1}, {144, 0},    {162, 0},    {182, 5},    {202, 0},
                    {248, 0},    {270, 5.5f}, {292, 0},  {314, 5.5f}, {320, 5.5f}, {332, -1},   {340, -1},
                    {346, 0},    {366, 0},    {386, 5},  {406, 0},    {448, 0},    {470, 5.5f}, {492, 0},
                    {514, 5.5f}, {520, 5.5f}, {532, -1}, {540, -1},   {546, 0},    {566, 0},    {588, 5.5f},
                    {610, 0},    {710, 0},    {710, 8}}},
        .pieces = {
                   // Scenery
                   {Piece::NightZone, {220, 0}}, {Piece::DayZone, {450, 0}}, {Piece::WoodPile, {520, 0}},
                   {Piece::Coin, {6, 1.4f}},          {Piece::Coin, {10, 1.4f}},
                   {Piece::Coin, {47, 1.4f}},         {Piece::Coin, {53, 1.4f}},
                   {Piece::Fuel, {81, 1.4f}},         {Piece::Coin, {115, 1.4f}},
                   {Piece::CamSettle, {126, 2}},      {Piece::Coin, {132, 1.4f}},
                   {Piece::Coin, {135, 1.4f}},        {Piece::Coin, {179, 1.4f}},
                   {Piece::Coin, {185, 1.4f}},        {Piece::HiddenCoin, {205, 1.4f}},
                   {Piece::Bridge, {210, 0}},         {Piece::Coin, {213, 1.6f}},
                   {Piece::Coin, {216, 1.6f}},        {Piece::Fuel, {236, 1.4f}},
                   {Piece::Coin, {267, 1.4f}},        {Piece::Coin, {273, 1.4f}},
                   {Piece::Coin, {317, 1.4f}},        {Piece::CamSettle, {328, 2}},
                   {Piece::Coin, {334, 1.4f}},        {Piece::Coin, {337, 1.4f}},
                   {Piece::Fuel, {356, 1.4f}},        {Piece::Coin, {383, 1.4f}},
                   {Piece::Coin, {389, 1.4f}},        {Piece::HiddenCoin, {409, 1.4f}},
                   {Piece::Bridge, {414, 0}},         {Piece::Coin, {417, 1.6f}},
                   {Piece::Coin, {420, 1.6f}},        {Piece::Fuel, {438, 1.4f}},
                   {Piece::Coin, {467, 1.4f}},        {Piece::Coin, {473, 1.4f}},
                   {Piece::Coin, {517, 1.4f}},        {Piece::CamSettle, {528, 2}},
                   {Piece::Coin, {534, 1.4f}},        {Piece::Coin, {537, 1.4f}},
                   {Piece::Fuel, {556, 1.4f}},        {Piece::Coin, {585, 1.4f}},
                   {Piece::Coin, {591, 1.4f}},        {Piece::Fuel, {620, 1.4f}},
                   {Piece::Coin, {634, 1.4f}},        {Piece::Fuel, {638, 1.4f}},
                   {Piece::Star, {650, 1.4f}},        {Piece::MegaRock, {658, 0}},
                   {Piece::Finish, {670, 3}},         {Piece::StaticRock, {16, 0.3f}},
                   {Piece::Crop, {24, 1.4f}},         {Piece::Chicken, {74, 0.4f}},
                   {Piece::Flies, {82, 1.6f}},        {Piece::Badger, {148, 0.3f}},
                   {Piece::RainCloud, {156, 3}},      {Piece::Raccoon, {240, 0.4f}},
                   {Piece::Cuckoo, {236, 0.15f}},     {Piece::Log, {244, 1.4f}},
                   {Piece::Ball, {350, 2}},           {Piece::Ghost, {358, 4}},
                   {Piece::RollingRock, {432, 0.4f}}, {Piece::RamTrap, {498, 0}},
                   {Piece::Chicken, {550, 0.4f}},     {Piece::Badger, {558, 0.3f}},
                   {Piece::Raccoon, {614, 0.4f}},     {Piece::Ball, {622, 2}},
                   {Piece::RollingRock, {634, 0.4f}}, {Piece::Cuckoo, {642, 0.15f}}},
        .levelLength = 670,
        .timeFor3stars = 112,
    };
    // The course is const and shared by its callers, so what changes during play has to be kept
    // elsewhere.
    return course;
}

} // namespace paw::scenes::vehicle
