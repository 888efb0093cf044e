#pragma once

#include "engine/objects/Component.hpp"
#include "engine/math/Math.hpp"

namespace paw {

// Moves its object at a constant velocity.
class Movement : public engine::Component {
public:
    engine::Vector3 movementVector; // set in the scene: world units per second

    void update() override;
};

} // namespace paw
