#pragma once

#include "engine/math/Math.hpp"

class b2Body;

namespace paw::engine {

class Rigidbody2D;
class Transform;

// The bridge's hold on one Box2D body: the transform it follows, and the pose last seen there so
// that a move by code can be told apart from the body's own motion.
struct BodyLink2D {
    b2Body* body = nullptr;
    Transform* transform = nullptr;
    Rigidbody2D* rigidbody = nullptr; // null for a collider's own static body
    Vector2 lastPosition;
    float lastRotation = 0;
};

} // namespace paw::engine
