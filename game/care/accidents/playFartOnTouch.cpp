/*
 * Plays the sound at a random pitch between 0.7 and 2.0, or nothing without sfx.
 */
#include "game/care/accidents/playFartOnTouch.hpp"

#include "engine/math/Random.hpp"
#include "platform/audio/AudioSourceComponent.hpp"

namespace paw {

void playFartOnTouch::playOnClickFarty() {
    if (!sfx) return;
    sfx->setPitch(engine::Random::range(lowestPitch, highestPitch));
    sfx->play();
}

} // namespace paw
