#include "scenes/vehicle/Course.hpp"

namespace paw::scenes::vehicle {

// The fourth course: taller hills, two jumps and a ram trap.
// Pieces stand at x, their y above the ground there.
const Course& courseOfLevel4() {
    static const Course course{
        .ground = {{{-20, 8}, {-20, 0},  {28, 0},   {40, 3.5f}, {52, 0},   {72, 0},     {82, 4},
                    {88, 4},  {100, -1}, {108, -1}, {114, 0},   {130, 0},  {142, 3.5f}, {154, 0},
                    {198, 0}, {209, 4},  {215, 4},  {227, -1},  {235, -1}, {241, 0},    {257, 0},
                    {270, 4}, {283, 0},  {369, 0},  {369, 8}}},
        .pieces =
            {{Piece::Coin, {6, 1.4f}},         {Piece::Coin, {10, 1.4f}},    {Piece::Coin, {37, 1.4f}},
             {Piece::Coin, {43, 1.4f}},        {Piece::Fuel, {62, 1.4f}},    {Piece::Coin, {85, 1.4f}},
             {Piece::CamSettle, {96, 2}},      {Piece::Coin, {102, 1.4f}},   {Piece::Coin, {105, 1.4f}},
             {Piece::Coin, {139, 1.4f}},       {Piece::Coin, {145, 1.4f}},   {Piece::HiddenCoin, {157, 1.4f}},
             {Piece::Bridge, {162, 0}},        {Piece::Coin, {165, 1.6f}},   {Piece::Coin, {168, 1.6f}},
             {Piece::Fuel, {187, 1.4f}},       {Piece::Coin, {212, 1.4f}},   {Piece::CamSettle, {223, 2}},
             {Piece::Coin, {229, 1.4f}},       {Piece::Coin, {232, 1.4f}},   {Piece::Coin, {267, 1.4f}},
             {Piece::Coin, {273, 1.4f}},       {Piece::Coin, {305, 1.4f}},   {Piece::Star, {309, 1.4f}},
             {Piece::MegaRock, {317, 0}},      {Piece::Finish, {329, 3}},    {Piece::StaticRock, {16, 0.3f}},
             {Piece::Crop, {24, 1.4f}},        {Piece::Chicken, {56, 0.4f}}, {Piece::Flies, {64, 1.6f}},
             {Piece::Badger, {118, 0.3f}},     {Piece::RainCloud, {180, 3}}, {Piece::Raccoon, {188, 0.4f}},
             {Piece::Cuckoo, {245, 0.15f}},    {Piece::Log, {253, 1.4f}},    {Piece::RamTrap, {287, 0}},
             {Piece::RollingRock, {295, 0.4f}}},
        .levelLength = 329,
        .timeFor3stars = 54,
    };
    return course;
}

} // namespace paw::scenes::vehicle
