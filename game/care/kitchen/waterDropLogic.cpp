/*
 * Lets a drop slide off the pet: touching a collider tagged Body starts a 0.05 second wait, after
 * which disableThis goes off, gravity is set to 0.8 and only rotation is frozen.
 */
#include "game/care/kitchen/waterDropLogic.hpp"

#include "engine/physics/Collider2D.hpp"
#include "engine/objects/GameObject.hpp"
#include "engine/physics/Rigidbody2D.hpp"

namespace paw {

void waterDropLogic::start() {
    if (disableThis) disableThis->setEnabled(true);
}

void waterDropLogic::onTriggerEnter2D(engine::Collider2D& other) {
    if (other.gameObject().tag() != petTag) return;
    invoke("doThis", slideDelay, [this] { doThis(); });
}

void waterDropLogic::doThis() {
    if (disableThis) disableThis->setEnabled(false);
    if (!dropRigidBody) return;
    dropRigidBody->setGravityScale(slideGravity);
    dropRigidBody->setConstraints(engine::RigidbodyConstraints2D::FreezeRotation);
}

} // namespace paw
