#include "scenes/vehicle/Course.hpp"

namespace paw::scenes::vehicle {

// The seventh course: high jumps and twice the chickens.
// Pieces stand at x, their y above the ground there.
const Course& courseOfLevel7() {
    static const Course course{
        .ground = {{{-20, 8}, {-20, 0},  {34, 0},   {45, 4.5f}, {56, 0},  {82, 0},   {92, 5},
                    {98, 5},  {110, -1}, {118, -1}, {124, 0},   {146, 0}, {157, 5},  {168, 0},
                    {218, 0}, {229, 5},  {240, 0},  {251, 5},   {257, 5}, {269, -1}, {277, -1},
                    {283, 0}, {307, 0},  {318, 5},  {329, 0},   {375, 0}, {387, 5},  {399, 0},
                    {410, 5}, {416, 5},  {428, -1}, {436, -1},  {442, 0}, {534, 0},  {534, 8}}},
        .pieces = {{Piece::Coin, {6, 1.4f}},        {Piece::Coin, {10, 1.4f}},
                   {Piece::Coin, {42, 1.4f}},       {Piece::Coin, {48, 1.4f}},
                   {Piece::Fuel, {69, 1.4f}},       {Piece::Coin, {95, 1.4f}},
                   {Piece::CamSettle, {106, 2}},    {Piece::Coin, {112, 1.4f}},
                   {Piece::Coin, {115, 1.4f}},      {Piece::Coin, {154, 1.4f}},
                   {Piece::Coin, {160, 1.4f}},      {Piece::HiddenCoin, {171, 1.4f}},
                   {Piece::Bridge, {176, 0}},       {Piece::Coin, {179, 1.6f}},
                   {Piece::Coin, {182, 1.6f}},      {Piece::Fuel, {204, 1.4f}},
                   {Piece::Coin, {226, 1.4f}},      {Piece::Coin, {232, 1.4f}},
                   {Piece::Coin, {254, 1.4f}},      {Piece::CamSettle, {265, 2}},
                   {Piece::Coin, {271, 1.4f}},      {Piece::Coin, {274, 1.4f}},
                   {Piece::Fuel, {295, 1.4f}},      {Piece::Coin, {315, 1.4f}},
                   {Piece::Coin, {321, 1.4f}},      {Piece::HiddenCoin, {332, 1.4f}},
                   {Piece::Bridge, {337, 0}},       {Piece::Coin, {340, 1.6f}},
                   {Piece::Coin, {343, 1.6f}},      {Piece::Fuel, {363, 1.4f}},
                   {Piece::Coin, {384, 1.4f}},      {Piece::Coin, {390, 1.4f}},
                   {Piece::Coin, {413, 1.4f}},      {Piece::CamSettle, {424, 2}},
                   {Piece::Coin, {430, 1.4f}},      {Piece::Coin, {433, 1.4f}},
                   {Piece::Coin, {470, 1.4f}},      {Piece::Star, {474, 1.4f}},
                   {Piece::MegaRock, {482, 0}},     {Piece::Finish, {494, 3}},
                   {Piece::StaticRock, {16, 0.3f}}, {Piece::Crop, {24, 1.4f}},
                   {Piece::Chicken, {60, 0.4f}},    {Piece::Flies, {68, 1.6f}},
                   {Piece::Badger, {76, 0.3f}},     {Piece::RainCloud, {136, 3}},
                   {Piece::Raccoon, {194, 0.4f}},   {Piece::Cuckoo, {202, 0.15f}},
                   {Piece::Log, {210, 1.4f}},       {Piece::Ball, {287, 2}},
                   {Piece::Ghost, {295, 4}},        {Piece::RollingRock, {303, 0.4f}},
                   {Piece::RamTrap, {363, 0}},      {Piece::Chicken, {371, 0.4f}},
                   {Piece::Badger, {446, 0.3f}},    {Piece::Raccoon, {454, 0.4f}},
                   {Piece::Ball, {462, 2}}},
        .levelLength = 494,
        .timeFor3stars = 72,
    };
    return course;
}

} // namespace paw::scenes::vehicle
