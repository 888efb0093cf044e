#include "scenes/vehicle/Course.hpp"

namespace paw::scenes::vehicle {

// The last course: the longest and steepest, nearly every creature twice.
// Pieces stand at x, their y above the ground there.
const Course& courseOfLevel9() {
    static const Course course{
        .ground = {{{-20, 8},    {-20, 0},    {40, 0},     {51, 5},   {62, 0},  {94, 0},     {104, 5.5f},
                    {110, 5.5f}, {122, -1},   {130, -1},   {136, 0},  {164, 0}, {174, 5.5f}, {184, 0},
                    {240, 0},    {250, 5.5f}, {260, 0},    {271, 6},  {277, 6}, {289, -1},   {297, -1},
                    {303, 0},    {333, 0},    {343, 5.5f}, {353, 0},  {405, 0}, {415, 6},    {425, 0},
                    {436, 6},    {442, 6},    {454, -1},   {462, -1}, {468, 0}, {498, 0},    {508, 6},
                    {518, 0},    {529, 6},    {540, 0},    {640, 0},  {640, 8}}},
        .pieces = {{Piece::Coin, {6, 1.4f}},          {Piece::Coin, {10, 1.4f}},
                   {Piece::Coin, {48, 1.4f}},         {Piece::Coin, {54, 1.4f}},
                   {Piece::Fuel, {78, 1.4f}},         {Piece::Coin, {107, 1.4f}},
                   {Piece::CamSettle, {118, 2}},      {Piece::Coin, {124, 1.4f}},
                   {Piece::Coin, {127, 1.4f}},        {Piece::Coin, {171, 1.4f}},
                   {Piece::Coin, {177, 1.4f}},        {Piece::HiddenCoin, {187, 1.4f}},
                   {Piece::Bridge, {192, 0}},         {Piece::Coin, {195, 1.6f}},
                   {Piece::Coin, {198, 1.6f}},        {Piece::Fuel, {223, 1.4f}},
                   {Piece::Coin, {247, 1.4f}},        {Piece::Coin, {253, 1.4f}},
                   {Piece::Coin, {274, 1.4f}},        {Piece::CamSettle, {285, 2}},
                   {Piece::Coin, {291, 1.4f}},        {Piece::Coin, {294, 1.4f}},
                   {Piece::Fuel, {318, 1.4f}},        {Piece::Coin, {340, 1.4f}},
                   {Piece::Coin, {346, 1.4f}},        {Piece::HiddenCoin, {356, 1.4f}},
                   {Piece::Bridge, {361, 0}},         {Piece::Coin, {364, 1.6f}},
                   {Piece::Coin, {367, 1.6f}},        {Piece::Fuel, {390, 1.4f}},
                   {Piece::Coin, {412, 1.4f}},        {Piece::Coin, {418, 1.4f}},
                   {Piece::Coin, {439, 1.4f}},        {Piece::CamSettle, {450, 2}},
                   {Piece::Coin, {456, 1.4f}},        {Piece::Coin, {459, 1.4f}},
                   {Piece::Fuel, {483, 1.4f}},        {Piece::Coin, {505, 1.4f}},
                   {Piece::Coin, {511, 1.4f}},        {Piece::Coin, {526, 1.4f}},
                   {Piece::Coin, {532, 1.4f}},        {Piece::Coin, {576, 1.4f}},
                   {Piece::Star, {580, 1.4f}},        {Piece::MegaRock, {588, 0}},
                   {Piece::Finish, {600, 3}},         {Piece::StaticRock, {16, 0.3f}},
                   {Piece::Crop, {24, 1.4f}},         {Piece::Chicken, {32, 0.4f}},
                   {Piece::Flies, {66, 1.6f}},        {Piece::Badger, {74, 0.3f}},
                   {Piece::RainCloud, {82, 3}},       {Piece::Raccoon, {90, 0.4f}},
                   {Piece::Cuckoo, {140, 0.15f}},     {Piece::Log, {148, 1.4f}},
                   {Piece::Ball, {156, 2}},           {Piece::Ghost, {210, 4}},
                   {Piece::RollingRock, {218, 0.4f}}, {Piece::RamTrap, {226, 0}},
                   {Piece::StaticRock, {307, 0.3f}},  {Piece::Crop, {315, 1.4f}},
                   {Piece::Chicken, {323, 0.4f}},     {Piece::Flies, {379, 1.6f}},
                   {Piece::Badger, {387, 0.3f}},      {Piece::RainCloud, {395, 3}},
                   {Piece::Raccoon, {472, 0.4f}},     {Piece::Cuckoo, {480, 0.15f}},
                   {Piece::Log, {488, 1.4f}},         {Piece::Ball, {544, 2}},
                   {Piece::Ghost, {552, 4}},          {Piece::RollingRock, {560, 0.4f}},
                   {Piece::RamTrap, {568, 0}}},
        .levelLength = 600,
        .timeFor3stars = 84,
    };
    return course;
}

} // namespace paw::scenes::vehicle
