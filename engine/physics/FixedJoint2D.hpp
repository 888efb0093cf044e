#pragma once

#include "engine/physics/AnchoredJoint2D.hpp"

namespace paw::engine {

// Holds the two bodies rigidly as they stood when the joint was first made.
class FixedJoint2D : public AnchoredJoint2D {
protected:
    b2Joint* make(b2World& world, b2Body& own, b2Body& connected) override;
};

} // namespace paw::engine
