/*
 * Starts the linked particle system at each enable, if present.
 */
#include "game/core/playParticleOnEnable.hpp"

#include "engine/ParticleSystem.hpp"

namespace paw {

void playParticleOnEnable::onEnable() {
    if (particleSys) particleSys->play();
}

} // namespace paw
