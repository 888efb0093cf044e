#pragma once

#include "engine/math/Math.hpp"

namespace paw::engine {
class Collider2D;
class Component;
class GameObject;
} // namespace paw::engine

namespace paw {

class Player_Wheel_Motor_V2;

// What the vehicle's sensors do with a tagged trigger they enter; the rider's and the body's
// sensor differ only in the sounds they add around these.

// A fuel can: its amount goes into the tank.
void takeFuelCan(engine::GameObject& can, Player_Wheel_Motor_V2& drive);
// A coin: it stops being picked, plays its pick-up and counts for the run; false when it was
// taken already.
bool takeCoin(engine::GameObject& coin, Player_Wheel_Motor_V2& drive);
// A loose thing struck: a light dynamic body with a solid box, its animator off, given the impulse.
void knockLoose(engine::GameObject& thing, engine::Vector2 impulse);
// Flies and the like: knocked loose, and fading 3 s later on a timer of `by`.
void knockAway(engine::GameObject& thing, engine::Component& by);

} // namespace paw
