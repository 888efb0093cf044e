#pragma once

#include "engine/math/Math.hpp"

namespace paw::engine {

class Collider2D;

struct RaycastHit2D {
    Collider2D* collider = nullptr;
    Vector2 point;
    Vector2 normal;
    float distance = 0; // from the ray's origin
    float fraction = 0; // of the distance cast
};

} // namespace paw::engine
