#pragma once

#include "engine/objects/Component.hpp"

namespace paw {

// Removes whatever collides with its object.
class onCollisionDestroy : public engine::Component {
public:
    void onCollisionEnter2D(const engine::Collision2D& collision) override;
};

} // namespace paw
