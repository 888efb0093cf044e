/*
 * Each enable plays the linked particle system; an unset reference is skipped.
 */
#include "game/core/behaviours/sound/playParticleOnEnable.hpp"

#include "engine/particles/ParticleSystem.hpp"

namespace paw {

void playParticleOnEnable::onEnable() {
    if (particleSys) particleSys->play();
}

} // namespace paw
