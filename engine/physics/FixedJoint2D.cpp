/*
 * Welds the two bodies together; configure must run first, because the connected anchor and
 * reference angle come from it.
 */
#include "engine/physics/FixedJoint2D.hpp"

#include "engine/physics/Box2DSupport.hpp"

namespace paw::engine {

b2Joint* FixedJoint2D::make(b2World& world, b2Body& own, b2Body& connected) {
    configure(own, connected);
    b2WeldJointDef def;
    def.bodyA = &own;
    def.bodyB = &connected;
    def.localAnchorA = toB2(anchor());
    def.localAnchorB = toB2(connectedAnchor());
    def.referenceAngle = referenceAngle();
    return world.CreateJoint(&def);
}

} // namespace paw::engine
