/*
 * Plays the linked audio source at each enable, if present.
 */
#include "game/core/playOnAwakeSound.hpp"

#include "platform/AudioSourceComponent.hpp"

namespace paw {

void playOnAwakeSound::onEnable() {
    if (audioPlay) audioPlay->play();
}

} // namespace paw
