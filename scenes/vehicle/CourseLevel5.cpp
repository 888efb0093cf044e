#include "scenes/vehicle/Course.hpp"

namespace paw::scenes::vehicle {

// The fifth course: steeper still, with every creature once.
// Pieces stand at x, their y above the ground there.
const Course& courseOfLevel5() {
    static const Course course{
        .ground = {{{-20, 8}, {-20, 0},  {30, 0},     {41, 4},     {52, 0},     {74, 0},   {84, 4},
                    {90, 4},  {102, -1}, {110, -1},   {116, 0},    {134, 0},    {146, 4},  {158, 0},
                    {204, 0}, {215, 4},  {226, 0},    {237, 4.5f}, {243, 4.5f}, {255, -1}, {263, -1},
                    {269, 0}, {289, 0},  {301, 4.5f}, {313, 0},    {401, 0},    {401, 8}}},
        .pieces = {{Piece::Coin, {6, 1.4f}},          {Piece::Coin, {10, 1.4f}},
                   {Piece::Coin, {38, 1.4f}},         {Piece::Coin, {44, 1.4f}},
                   {Piece::Fuel, {63, 1.4f}},         {Piece::Coin, {87, 1.4f}},
                   {Piece::CamSettle, {98, 2}},       {Piece::Coin, {104, 1.4f}},
                   {Piece::Coin, {107, 1.4f}},        {Piece::Coin, {143, 1.4f}},
                   {Piece::Coin, {149, 1.4f}},        {Piece::HiddenCoin, {161, 1.4f}},
                   {Piece::Bridge, {166, 0}},         {Piece::Coin, {169, 1.6f}},
                   {Piece::Coin, {172, 1.6f}},        {Piece::Fuel, {192, 1.4f}},
                   {Piece::Coin, {212, 1.4f}},        {Piece::Coin, {218, 1.4f}},
                   {Piece::Coin, {240, 1.4f}},        {Piece::CamSettle, {251, 2}},
                   {Piece::Coin, {257, 1.4f}},        {Piece::Coin, {260, 1.4f}},
                   {Piece::Fuel, {279, 1.4f}},        {Piece::Coin, {298, 1.4f}},
                   {Piece::Coin, {304, 1.4f}},        {Piece::Coin, {337, 1.4f}},
                   {Piece::Star, {341, 1.4f}},        {Piece::MegaRock, {349, 0}},
                   {Piece::Finish, {361, 3}},         {Piece::StaticRock, {16, 0.3f}},
                   {Piece::Crop, {24, 1.4f}},         {Piece::Chicken, {56, 0.4f}},
                   {Piece::Flies, {64, 1.6f}},        {Piece::Badger, {120, 0.3f}},
                   {Piece::RainCloud, {128, 3}},      {Piece::Raccoon, {184, 0.4f}},
                   {Piece::Cuckoo, {192, 0.15f}},     {Piece::Log, {200, 1.4f}},
                   {Piece::Ball, {273, 2}},           {Piece::Ghost, {281, 4}},
                   {Piece::RollingRock, {317, 0.4f}}, {Piece::RamTrap, {325, 0}}},
        .levelLength = 361,
        .timeFor3stars = 60,
    };
    return course;
}

} // namespace paw::scenes::vehicle
