#pragma once

#include "engine/Math.hpp"

#include <vector>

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
    std::vector<Vector2> contacts;
};

} // namespace paw::engine
