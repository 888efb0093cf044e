#include "scenes/vehicle/Course.hpp"

namespace paw::scenes::vehicle {

// The eighth course: the steepest hills yet, three jumps and more rocks.
// Pieces stand at x, their y above the ground there.
const Course& courseOfLevel8() {
    static const Course course{
        .ground = {{{-20, 8},    {-20, 0},    {34, 0},   {45, 5},     {56, 0},     {82, 0},     {92, 5},
                    {98, 5},     {110, -1},   {118, -1}, {124, 0},    {146, 0},    {156, 5},    {166, 0},
                    {216, 0},    {227, 5.5f}, {238, 0},  {249, 5.5f}, {255, 5.5f}, {267, -1},   {275, -1},
                    {281, 0},    {305, 0},    {315, 5},  {325, 0},    {371, 0},    {382, 5.5f}, {393, 0},
                    {404, 5.5f}, {410, 5.5f}, {422, -1}, {430, -1},   {436, 0},    {460, 0},    {471, 5.5f},
                    {482, 0},    {574, 0},    {574, 8}}},
        .pieces = {{Piece::Coin, {6, 1.4f}},          {Piece::Coin, {10, 1.4f}},
                   {Piece::Coin, {42, 1.4f}},         {Piece::Coin, {48, 1.4f}},
                   {Piece::Fuel, {69, 1.4f}},         {Piece::Coin, {95, 1.4f}},
                   {Piece::CamSettle, {106, 2}},      {Piece::Coin, {112, 1.4f}},
                   {Piece::Coin, {115, 1.4f}},        {Piece::Coin, {153, 1.4f}},
                   {Piece::Coin, {159, 1.4f}},        {Piece::HiddenCoin, {169, 1.4f}},
                   {Piece::Bridge, {174, 0}},         {Piece::Coin, {177, 1.6f}},
                   {Piece::Coin, {180, 1.6f}},        {Piece::Fuel, {202, 1.4f}},
                   {Piece::Coin, {224, 1.4f}},        {Piece::Coin, {230, 1.4f}},
                   {Piece::Coin, {252, 1.4f}},        {Piece::CamSettle, {263, 2}},
                   {Piece::Coin, {269, 1.4f}},        {Piece::Coin, {272, 1.4f}},
                   {Piece::Fuel, {293, 1.4f}},        {Piece::Coin, {312, 1.4f}},
                   {Piece::Coin, {318, 1.4f}},        {Piece::HiddenCoin, {328, 1.4f}},
                   {Piece::Bridge, {333, 0}},         {Piece::Coin, {336, 1.6f}},
                   {Piece::Coin, {339, 1.6f}},        {Piece::Fuel, {359, 1.4f}},
                   {Piece::Coin, {379, 1.4f}},        {Piece::Coin, {385, 1.4f}},
                   {Piece::Coin, {407, 1.4f}},        {Piece::CamSettle, {418, 2}},
                   {Piece::Coin, {424, 1.4f}},        {Piece::Coin, {427, 1.4f}},
                   {Piece::Fuel, {448, 1.4f}},        {Piece::Coin, {468, 1.4f}},
                   {Piece::Coin, {474, 1.4f}},        {Piece::Coin, {510, 1.4f}},
                   {Piece::Star, {514, 1.4f}},        {Piece::MegaRock, {522, 0}},
                   {Piece::Finish, {534, 3}},         {Piece::StaticRock, {16, 0.3f}},
                   {Piece::Crop, {24, 1.4f}},         {Piece::Chicken, {60, 0.4f}},
                   {Piece::Flies, {76, 1.6f}},        {Piece::Badger, {128, 0.3f}},
                   {Piece::RainCloud, {136, 3}},      {Piece::Raccoon, {192, 0.4f}},
                   {Piece::Cuckoo, {200, 0.15f}},     {Piece::Log, {208, 1.4f}},
                   {Piece::Ball, {285, 2}},           {Piece::Ghost, {301, 4}},
                   {Piece::RollingRock, {351, 0.4f}}, {Piece::RamTrap, {359, 0}},
                   {Piece::Chicken, {367, 0.4f}},     {Piece::Badger, {440, 0.3f}},
                   {Piece::Raccoon, {456, 0.4f}},     {Piece::Ball, {486, 2}},
                   {Piece::RollingRock, {494, 0.4f}}, {Piece::Cuckoo, {502, 0.15f}}},
        .levelLength = 534,
        .timeFor3stars = 78,
    };
    return course;
}

} // namespace paw::scenes::vehicle
