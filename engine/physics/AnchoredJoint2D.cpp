/*
 * The setters store a setting and have the joint remade; configure then settles the connected
 * anchor and the angle between the bodies, once for each time needsConfiguring_ is raised.
 */
#include "engine/physics/AnchoredJoint2D.hpp"

#include "engine/physics/Box2DSupport.hpp"

namespace paw::engine {

void AnchoredJoint2D::setAnchor(Vector2 anchor) {
    anchor_ = anchor;
    if (autoConfigure_) needsConfiguring_ = true;
    remake();
}

void AnchoredJoint2D::setConnectedAnchor(Vector2 anchor) {
    connectedAnchor_ = anchor;
    // Otherwise a configure still pending would overwrite the point just given.
    autoConfigure_ = false;
    remake();
}

void AnchoredJoint2D::setAutoConfigureConnectedAnchor(bool on) {
    autoConfigure_ = on;
    if (on) needsConfiguring_ = true;
    remake();
}

void AnchoredJoint2D::configure(const b2Body& own, const b2Body& connected) {
    if (!needsConfiguring_) return;
    needsConfiguring_ = false;
    if (autoConfigure_) connectedAnchor_ = fromB2(connected.GetLocalPoint(own.GetWorldPoint(toB2(anchor_))));
    referenceAngle_ = connected.GetAngle() - own.GetAngle();
}

} // namespace paw::engine
