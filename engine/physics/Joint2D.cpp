/*
 * Ties a joint's life to its component: enabling queues its making, disabling destroys it, and
 * remake does both.
 */
#include "engine/physics/Joint2D.hpp"

#include "engine/physics/PhysicsWorld2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/objects/World.hpp"

namespace paw::engine {

void Joint2D::setConnectedBody(Rigidbody2D* body) {
    connected_ = body;
    hasConnectedBody_ = body != nullptr;
    // The old anchors and angle belonged to the previous pair of bodies.
    needsConfiguring_ = true;
    remake();
}

void Joint2D::onEnable() {
    world().physics().queue(*this);
}
void Joint2D::onDisable() {
    world().physics().destroyJoint(*this);
}

void Joint2D::remake() {
    PhysicsWorld2D& physics = world().physics();
    physics.destroyJoint(*this);
    // A disabled joint stays destroyed until onEnable queues it.
    if (isActiveAndEnabled()) physics.queue(*this);
}

} // namespace paw::engine
