#pragma once

namespace paw::engine {

// Surface of a collider. Box2D mixes two surfaces: friction by the square root of the product,
// bounciness by the larger of the two.
struct PhysicsMaterial2D {
    float friction = 0.4f;
    float bounciness = 0;
};

} // namespace paw::engine
