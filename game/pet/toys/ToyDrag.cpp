/*
 * Stateless helpers for toys that are dragged and thrown by physics. A held toy goes through
 * follow each step: the pointer becomes a world point, the point a target, and the target a
 * velocity, so the physics engine does the moving and collisions still count. The rest handles
 * speed limits, pet collisions and angles. Missing bodies, colliders and event objects are
 * accepted where a pointer is taken.
 */
#include "game/pet/toys/ToyDrag.hpp"

#include "engine/objects/Camera.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/math/Mathf.hpp"
#include "engine/physics/PhysicsWorld2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/objects/Time.hpp"
#include "engine/objects/Transform.hpp"
#include "engine/objects/World.hpp"
#include "game/pet/touch/activateBreedTouch.hpp"
#include "game/rewards/events/RandomEventsLogic.hpp"

#include <algorithm>
#include <cmath>

namespace paw::toyDrag {

engine::Vector2 pointerWorld(const engine::Camera* cam) {
    const engine::Vector2 screen = engine::World::current().input().mousePosition();
    if (!cam) cam = engine::Camera::main();
    // With no camera at all the raw screen position is returned, in pixels rather than world
    // units.
    return cam ? cam->screenToWorldPoint({screen.x, screen.y, 0}).xy() : screen;
}

engine::Vector2 dragTarget(const engine::Camera* cam) {
    const float dt = engine::Time::deltaTime();
    return pointerWorld(cam) + engine::Vector2{dt, dt};
}

void moveBody(engine::Rigidbody2D& body, engine::Vector2 target) {
    // Distance over step time gives the speed that covers the gap in one step: 0.5 units at a step
    // of 0.02 seconds becomes 25 units per second.
    body.setVelocity((target - body.position()) / engine::Time::fixedDeltaTime());
}

void follow(engine::Rigidbody2D* body, const engine::Camera* cam, engine::Vector2& mousePos) {
    mousePos = dragTarget(cam);
    if (body) moveBody(*body, mousePos);
}

void ignorePet(engine::Collider2D* collider, const activateBreedTouch* rig) {
    if (!collider || !rig) return;
    engine::PhysicsWorld2D& physics = collider->world().physics();
    for (engine::Collider2D* pet : {rig->headColiderGet(), rig->bodyColiderGet()})
        if (pet) physics.ignoreCollision(*collider, *pet);
}

engine::Vector2 limitVelocity(engine::Vector2 velocity, float limit) {
    // The axes are clamped separately: (8, -3) with a limit of 5 becomes (5, -3).
    return {std::clamp(velocity.x, -limit, limit), std::clamp(velocity.y, -limit, limit)};
}

void limitSpeed(engine::Rigidbody2D& body, float limit) {
    const engine::Vector2 v = body.velocity();
    if (std::abs(v.x) > limit || std::abs(v.y) > limit) body.setVelocity(limitVelocity(v, limit));
}

void funUp(RandomEventsLogic* events, int toyID) {
    if (events) events->startFunUpOnTouch(toyID);
}

float angle360(float degrees) {
    return engine::Mathf::repeat(degrees, 360);
}

engine::Vector2 inBodyFrame(const engine::Rigidbody2D& body, engine::Vector2 local) {
    const float a = body.rotation() * engine::Mathf::Deg2Rad;
    const float c = std::cos(a), s = std::sin(a);
    // The standard counter-clockwise rotation: for a body turned by 90 degrees, local up (0, 1)
    // becomes (-1, 0) in the world.
    return {local.x * c - local.y * s, local.x * s + local.y * c};
}

bool turnBackUpright(engine::Transform& t, float targetZ, float degreesPerSecond) {
    const float z = t.localRotationZ();
    const float step = degreesPerSecond * engine::Time::fixedDeltaTime();
    // Adding the shortest signed difference to z avoids the long way round: from 350 to a target
    // of 0 the goal is 360, ten degrees on, instead of 350 degrees back.
    t.setLocalRotationZ(engine::Mathf::moveTowards(z, z + engine::Mathf::deltaAngle(z, targetZ), step));
    return angle360(t.localRotationZ()) == 0;
}

void setFacing(engine::Transform& t, float yDegrees) {
    engine::Vector3 scale = t.localScale();
    const float width = std::abs(scale.x);
    // The width is taken without its sign first, so repeated calls with the same angle do not flip
    // the picture back and forth.
    scale.x = std::cos(yDegrees * engine::Mathf::Deg2Rad) < 0 ? -width : width;
    t.setLocalScale(scale);
}

} // namespace paw::toyDrag
