#pragma once

#include "engine/objects/Component.hpp"

namespace paw {

// Fades its object out when a joint on it breaks.
class destroyOnCollision : public engine::Component {
public:
    void onJointBreak2D(engine::Joint2D& joint) override;
};

} // namespace paw
