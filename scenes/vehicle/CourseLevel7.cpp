#include "scenes/vehicle/Course.hpp"

namespace paw::scenes::vehicle {

// The seventh course: high jumps and twice the chickens.
// Pieces stand at x, their y above the ground there.
const Course& courseOfLevel7() {
    static const Course course{
        .ground = {{{-20, 8}, {-20, 0},  {36, 0},   {48, 4.5f}, {60, 0},  {84, 0},   {95, 5},
                    {101, 5}, {113, -1}, {121, -1}, {127, 0},   {147, 0}, {159, 5},  {171, 0},
                    {221, 0}, {232, 5},  {243, 0},  {254, 5},   {260, 5}, {272, -1}, {280, -1},
                    {286, 0}, {310, 0},  {321, 5},  {332, 0},   {378, 0}, {390, 5},  {402, 0},
                    {413, 5}, {419, 5},  {431, -1}, {439, -1},  {445, 0}, {537, 0},  {537, 8}}},
        .pieces = {{Piece::Coin, {6, 1.4f}},        {Piece::Coin, {10, 1.4f}},
                   {Piece::Coin, {45, 1.4f}},       {Piece::Coin, {51, 1.4f}},
                   {Piece::Fuel, {72, 1.4f}},       {Piece::Coin, {98, 1.4f}},
                   {Piece::CamSettle, {109, 2}},    {Piece::Coin, {115, 1.4f}},
                   {Piece::Coin, {118, 1.4f}},      {Piece::Coin, {156, 1.4f}},
                   {Piece::Coin, {162, 1.4f}},      {Piece::HiddenCoin, {174, 1.4f}},
                   {Piece::Bridge, {179, 0}},       {Piece::Coin, {182, 1.6f}},
                   {Piece::Coin, {185, 1.6f}},      {Piece::Fuel, {207, 1.4f}},
                   {Piece::Coin, {229, 1.4f}},      {Piece::Coin, {235, 1.4f}},
                   {Piece::Coin, {257, 1.4f}},      {Piece::CamSettle, {268, 2}},
                   {Piece::Coin, {274, 1.4f}},      {Piece::Coin, {277, 1.4f}},
                   {Piece::Fuel, {298, 1.4f}},      {Piece::Coin, {318, 1.4f}},
                   {Piece::Coin, {324, 1.4f}},      {Piece::HiddenCoin, {335, 1.4f}},
                   {Piece::Bridge, {340, 0}},       {Piece::Coin, {343, 1.6f}},
                   {Piece::Coin, {346, 1.6f}},      {Piece::Fuel, {366, 1.4f}},
                   {Piece::Coin, {387, 1.4f}},      {Piece::Coin, {393, 1.4f}},
                   {Piece::Coin, {416, 1.4f}},      {Piece::CamSettle, {427, 2}},
                   {Piece::Coin, {433, 1.4f}},      {Piece::Coin, {436, 1.4f}},
                   {Piece::Coin, {473, 1.4f}},      {Piece::Star, {477, 1.4f}},
                   {Piece::MegaRock, {485, 0}},     {Piece::Finish, {497, 3}},
                   {Piece::StaticRock, {16, 0.3f}}, {Piece::Crop, {24, 1.4f}},
                   {Piece::Chicken, {32, 0.4f}},    {Piece::Flies, {72, 1.6f}},
                   {Piece::Badger, {80, 0.3f}},     {Piece::RainCloud, {131, 3}},
                   {Piece::Raccoon, {139, 0.4f}},   {Piece::Cuckoo, {197, 0.15f}},
                   {Piece::Log, {213, 1.4f}},       {Piece::Ball, {290, 2}},
                   {Piece::Ghost, {298, 4}},        {Piece::RollingRock, {306, 0.4f}},
                   {Piece::RamTrap, {358, 0}},      {Piece::Chicken, {366, 0.4f}},
                   {Piece::Badger, {449, 0.3f}},    {Piece::Raccoon, {457, 0.4f}},
                   {Piece::Ball, {465, 2}}},
        .levelLength = 497,
        .timeFor3stars = 72,
    };
    return course;
}

} // namespace paw::scenes::vehicle
