#include "scenes/vehicle/Course.hpp"

namespace paw::scenes::vehicle {

// The first course: gentle hills, a jump on the flat before a ramp, a bridge and everything a rider
// can meet.
// Pieces stand at x, their y above the ground there.
const Course& courseOfLevel1() {
    static const Course course{
        .ground = {{{-20, 8},
                    {-20, 0},
                    {10, 0},
                    {25, 1.5f},
                    {40, 0},
                    {55, 0},
                    {62, 1.5f},
                    {64, 1.5f},
                    {74, -0.5f},
                    {80, -0.5f},
                    {95, 1},
                    {110, 1},
                    {118, 0},
                    {200, 0},
                    {200, 8}}},
        .pieces = {{Piece::Coin, {8, 1.4f}},      {Piece::Coin, {12, 1.4f}},     {Piece::Coin, {16, 1.4f}},
                   {Piece::Coin, {30, 1.4f}},     {Piece::Coin, {34, 1.4f}},     {Piece::Coin, {45, 1.4f}},
                   {Piece::Coin, {48, 1.4f}},     {Piece::Fuel, {58, 1.4f}},     {Piece::CamSettle, {70, 2}},
                   {Piece::Coin, {74, 1.4f}},     {Piece::Coin, {77, 1.4f}},     {Piece::Coin, {86, 1.4f}},
                   {Piece::HiddenCoin, {92, 1.4f}}, {Piece::Bridge, {98, 0}},    {Piece::Coin, {101, 1.6f}},
                   {Piece::Coin, {104, 1.6f}},    {Piece::Fuel, {120, 1.4f}},    {Piece::Coin, {125, 1.4f}},
                   {Piece::Coin, {131, 1.4f}},    {Piece::Coin, {148, 1.4f}},    {Piece::Finish, {160, 3}}},
        .levelLength = 160,
        .timeFor3stars = 30,
    };
    return course;
}

} // namespace paw::scenes::vehicle
