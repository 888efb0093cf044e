#pragma once

#include "engine/math/Math.hpp"

#include <span>

namespace paw::engine {

class Collider2D;
class GameObject;

// What a collision call tells the receiver about the other side.
struct Collision2D {
    Collider2D& collider;
    GameObject& gameObject;
    // The other body's velocity relative to the receiver's; on enter, as it was before the impact.
    Vector2 relativeVelocity;
    // World points where the two touch; empty on exit.
    std::span<const Vector2> contacts; // valid during the call
};

} // namespace paw::engine
