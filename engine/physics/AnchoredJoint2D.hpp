#pragma once

#include "engine/physics/Joint2D.hpp"
#include "engine/math/Math.hpp"

namespace paw::engine {

// A joint that pins a point of its own body (the anchor) to a point of the connected body (a world
// point without one). Anchors are in each body's frame: position and rotation, no scale. By default
// the connected anchor is taken where the anchor lies when the joint is first made.
class AnchoredJoint2D : public Joint2D {
public:
    Vector2 anchor() const { return anchor_; }
    void setAnchor(Vector2 anchor);
    Vector2 connectedAnchor() const { return connectedAnchor_; }
    // Setting it turns the automatic choice off.
    void setConnectedAnchor(Vector2 anchor);
    bool autoConfigureConnectedAnchor() const { return autoConfigure_; }
    void setAutoConfigureConnectedAnchor(bool on);

protected:
    // Takes the connected anchor and the bodies' angle apart the first time; later makings reuse them.
    void configure(const b2Body& own, const b2Body& connected);
    // Radians, connected body relative to own, when first made.
    float referenceAngle() const { return referenceAngle_; }

private:
    Vector2 anchor_;
    Vector2 connectedAnchor_;
    float referenceAngle_ = 0;
    bool autoConfigure_ = true;
};

} // namespace paw::engine
