#pragma once

#include "engine/math/Math.hpp"

#include <string_view>
#include <vector>

namespace paw::scenes::vehicle {

// What a level can place on its course.
enum class Piece {
    Coin,
    HiddenCoin, // comes out of the ground as the vehicle passes the zone before it
    Fuel,
    Bridge,    // a plank tagged as a bridge, its left end at the place
    CamSettle, // a zone where the camera stops holding a jump's height
    Finish,
    // Scenery: zones turning the camera to night and back, butterflies let out as the vehicle comes,
    // piles that come down as it passes.
    NightZone,
    DayZone,
    Butterflies,
    RockPile,
    WoodPile,
    // The creatures and obstacles, from here on.
    Chicken,
    Raccoon,
    Badger,
    Cuckoo,
    Ball,
    RainCloud,
    Ghost,
    Log,
    RamTrap, // two rams, each stopping once it hit the vehicle
    RollingRock,
    StaticRock,
    MegaRock,
    Star,
    Flies,
    Crop,
};

struct PiecePlace {
    Piece piece;
    engine::Vector2 at;
};

// One level's course: the ground as chains of points, what stands on it, its length along x and
// the run time for three stars.
struct Course {
    std::vector<std::vector<engine::Vector2>> ground;
    std::vector<PiecePlace> pieces;
    float levelLength = 0;
    float timeFor3stars = 0;

    int coins() const;
    // The same course with its pickups and no creature or obstacle.
    Course withoutCreatures() const;
    // The height of the first ground chain at x.
    float groundAt(float x) const;
};

const Course& courseOfLevel1();
const Course& courseOfLevel2();
const Course& courseOfLevel3();
const Course& courseOfLevel4();
const Course& courseOfLevel5();
const Course& courseOfLevel6();
const Course& courseOfLevel7();
const Course& courseOfLevel8();
const Course& courseOfLevel9();

} // namespace paw::scenes::vehicle
