/*
 * Describes a ray; getPoint counts distance in lengths of direction, which is not normalised.
 */
#pragma once

#include "engine/math/Math.hpp"

namespace paw::engine {

struct Ray {
    Vector3 origin;
    Vector3 direction{0, 0, 1};
    Vector3 getPoint(float distance) const { return origin + direction * distance; }
};

} // namespace paw::engine
