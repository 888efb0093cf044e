#pragma once

#include "engine/math/Math.hpp"

namespace paw::engine {
class Camera;
class Collider2D;
class Rigidbody2D;
class Transform;
} // namespace paw::engine

namespace paw {

class activateBreedTouch;
class RandomEventsLogic;

// What the room's physics toys share: where the finger is in the world, how a held body follows
// it, keeping clear of the pet's own colliders, and the fun a touch gives.
namespace toyDrag {

// The pointer's world point at depth 0 through the toy's camera (the main camera without one).
engine::Vector2 pointerWorld(const engine::Camera* cam);
// Where a held toy goes this step: the pointer plus the step's frame time on each axis.
engine::Vector2 dragTarget(const engine::Camera* cam);
// Moves the body onto the point within one physics step; the speed it takes is kept when it is
// let go, so a quick flick throws the toy.
void moveBody(engine::Rigidbody2D& body, engine::Vector2 target);
// A held toy this physics step: its body heads for the drag target, which is kept in mousePos.
void follow(engine::Rigidbody2D* body, const engine::Camera* cam, engine::Vector2& mousePos);
// The collider no longer touches the pet's head and body colliders.
void ignorePet(engine::Collider2D* collider, const activateBreedTouch* rig);
// Each velocity component kept within -limit..limit with its own sign, so a toy that is too fast
// keeps its direction of flight.
engine::Vector2 limitVelocity(engine::Vector2 velocity, float limit);
// The body's velocity brought within the limit when it is over.
void limitSpeed(engine::Rigidbody2D& body, float limit);
void funUp(RandomEventsLogic* events, int toyID);
// A z angle shifted into 0 to 360.
float angle360(float degrees);
// A force given in the body's own frame, in world axes.
engine::Vector2 inBodyFrame(const engine::Rigidbody2D& body, engine::Vector2 local);
// One physics step of turning back upright: the z angle heads for the target by at most
// degreesPerSecond; true once it stands at exactly 0.
bool turnBackUpright(engine::Transform& t, float targetZ, float degreesPerSecond);
// The flat world has no turn about the vertical axis: a picture turned by y degrees past 90 either
// way is mirrored.
void setFacing(engine::Transform& t, float yDegrees);

} // namespace toyDrag
} // namespace paw
