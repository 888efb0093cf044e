/*
 * Starts a sequence on enable that polls the particle system and destroys the object once the
 * effect is over.
 */
#include "game/core/behaviours/objects/removal/destroObjectParticles.hpp"

#include "engine/particles/ParticleSystem.hpp"
#include "engine/objects/World.hpp"

namespace paw {

namespace {
// Particles that die 1.2 seconds in are noticed at the 1.5 second check.
constexpr float checkPeriod = 0.5f;
} // namespace

void destroObjectParticles::onEnable() {
    startSequence(destroyWhenDone());
}

engine::Sequence destroObjectParticles::destroyWhenDone() {
    engine::Ref<engine::ParticleSystem> particles = getComponent<engine::ParticleSystem>();
    // Without a particle system the sequence ends here and the object stays.
    if (!particles) co_return;
    while (true) {
        co_await engine::wait(checkPeriod);
        // The reference is tested again after each wait because the system may have gone
        // meanwhile; that also ends the loop and destroys the object.
        if (!particles || !particles->isAlive(true)) break;
    }
    world().destroy(gameObject());
}

} // namespace paw
