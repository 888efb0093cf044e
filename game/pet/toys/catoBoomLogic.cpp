/*
 * Gives a fired cat a limited life: enabling it starts two independent timers, one to switch off
 * its collider and one to destroy it.
 */
#include "game/pet/toys/catoBoomLogic.hpp"

#include "engine/physics/Collider2D.hpp"
#include "engine/objects/GameObject.hpp"
#include "engine/objects/World.hpp"
#include "platform/audio/AudioSourceComponent.hpp"

namespace paw {

void catoBoomLogic::onEnable() {
    // Both delays count from enabling, so the collider goes first only if delayColider is the
    // shorter.
    invoke("delayColider", static_cast<float>(delayColider), [this] {
        if (colider) colider->setEnabled(false);
    });
    invoke("delayDestroy", static_cast<float>(delayDestroy), [this] { world().destroy(gameObject()); });
}

void catoBoomLogic::onCollisionEnter2D(const engine::Collision2D& /*collision*/) {
    // Knocks one to three play the sound; later ones only raise the count.
    if (++collisions <= meows && meowSfxA) meowSfxA->play();
}

} // namespace paw
