#include "scenes/vehicle/Course.hpp"

namespace paw::scenes::vehicle {

// The third course: three hills, a jump and a bridge.
// Pieces stand at x, their y above the ground there.
const Course& courseOfLevel3() {
    static const Course course{
        .ground = {{{-20, 8},
                    {-20, 0},
                    {28, 0},
                    {40, 3},
                    {52, 0},
                    {72, 0},
                    {82, 3.5f},
                    {88, 3.5f},
                    {100, -1},
                    {108, -1},
                    {114, 0},
                    {150, 0},
                    {163, 3},
                    {176, 0},
                    {198, 0},
                    {210, 3.5f},
                    {222, 0},
                    {308, 0},
                    {308, 8}}},
        .pieces =
            {{Piece::Coin, {6, 1.4f}},         {Piece::Coin, {10, 1.4f}},       {Piece::Coin, {37, 1.4f}},
             {Piece::Coin, {43, 1.4f}},        {Piece::Fuel, {62, 1.4f}},       {Piece::Coin, {85, 1.4f}},
             {Piece::CamSettle, {96, 2}},      {Piece::Coin, {102, 1.4f}},      {Piece::Coin, {105, 1.4f}},
             {Piece::HiddenCoin, {131, 1.4f}}, {Piece::Bridge, {136, 0}},       {Piece::Coin, {139, 1.6f}},
             {Piece::Coin, {142, 1.6f}},       {Piece::Coin, {160, 1.4f}},      {Piece::Coin, {166, 1.4f}},
             {Piece::Fuel, {187, 1.4f}},       {Piece::Coin, {207, 1.4f}},      {Piece::Coin, {213, 1.4f}},
             {Piece::Coin, {244, 1.4f}},       {Piece::Star, {248, 1.4f}},      {Piece::MegaRock, {256, 0}},
             {Piece::Finish, {268, 3}},        {Piece::StaticRock, {16, 0.3f}}, {Piece::Crop, {24, 1.4f}},
             {Piece::Chicken, {56, 0.4f}},     {Piece::Badger, {64, 0.3f}},     {Piece::RainCloud, {118, 3}},
             {Piece::Raccoon, {180, 0.4f}},    {Piece::Log, {188, 1.4f}},       {Piece::Cuckoo, {226, 0.15f}},
             {Piece::RollingRock, {234, 0.4f}}},
        .levelLength = 268,
        .timeFor3stars = 48,
    };
    return course;
}

} // namespace paw::scenes::vehicle
