#include "scenes/vehicle/Course.hpp"

namespace paw::scenes::vehicle {

// The sixth course: long climbs between three fuel stops and a second bridge.
// Pieces stand at x, their y above the ground there.
const Course& courseOfLevel6() {
    static const Course course{
        .ground = {{{-20, 8},  {-20, 0},  {34, 0},  {45, 4.5f}, {56, 0},   {82, 0},  {92, 4.5f}, {98, 4.5f},
                    {110, -1}, {118, -1}, {124, 0}, {146, 0},   {157, 4},  {168, 0}, {218, 0},   {230, 4.5f},
                    {242, 0},  {253, 5},  {259, 5}, {271, -1},  {279, -1}, {285, 0}, {309, 0},   {320, 4.5f},
                    {331, 0},  {353, 0},  {365, 5}, {377, 0},   {469, 0},  {469, 8}}},
        .pieces = {{Piece::Coin, {6, 1.4f}},          {Piece::Coin, {10, 1.4f}},
                   {Piece::Coin, {42, 1.4f}},         {Piece::Coin, {48, 1.4f}},
                   {Piece::Fuel, {69, 1.4f}},         {Piece::Coin, {95, 1.4f}},
                   {Piece::CamSettle, {106, 2}},      {Piece::Coin, {112, 1.4f}},
                   {Piece::Coin, {115, 1.4f}},        {Piece::Coin, {154, 1.4f}},
                   {Piece::Coin, {160, 1.4f}},        {Piece::HiddenCoin, {171, 1.4f}},
                   {Piece::Bridge, {176, 0}},         {Piece::Coin, {179, 1.6f}},
                   {Piece::Coin, {182, 1.6f}},        {Piece::Fuel, {204, 1.4f}},
                   {Piece::Coin, {227, 1.4f}},        {Piece::Coin, {233, 1.4f}},
                   {Piece::Coin, {256, 1.4f}},        {Piece::CamSettle, {267, 2}},
                   {Piece::Coin, {273, 1.4f}},        {Piece::Coin, {276, 1.4f}},
                   {Piece::Fuel, {297, 1.4f}},        {Piece::Coin, {317, 1.4f}},
                   {Piece::Coin, {323, 1.4f}},        {Piece::HiddenCoin, {334, 1.4f}},
                   {Piece::Bridge, {339, 0}},         {Piece::Coin, {342, 1.6f}},
                   {Piece::Coin, {345, 1.6f}},        {Piece::Coin, {362, 1.4f}},
                   {Piece::Coin, {368, 1.4f}},        {Piece::Coin, {405, 1.4f}},
                   {Piece::Star, {409, 1.4f}},        {Piece::MegaRock, {417, 0}},
                   {Piece::Finish, {429, 3}},         {Piece::StaticRock, {16, 0.3f}},
                   {Piece::Crop, {24, 1.4f}},         {Piece::Chicken, {60, 0.4f}},
                   {Piece::Flies, {68, 1.6f}},        {Piece::Badger, {76, 0.3f}},
                   {Piece::RainCloud, {128, 3}},      {Piece::Raccoon, {136, 0.4f}},
                   {Piece::Cuckoo, {202, 0.15f}},     {Piece::Log, {210, 1.4f}},
                   {Piece::Ball, {289, 2}},           {Piece::Ghost, {297, 4}},
                   {Piece::RollingRock, {305, 0.4f}}, {Piece::RamTrap, {381, 0}},
                   {Piece::Chicken, {389, 0.4f}},     {Piece::Badger, {397, 0.3f}}},
        .levelLength = 429,
        .timeFor3stars = 66,
    };
    return course;
}

} // namespace paw::scenes::vehicle
