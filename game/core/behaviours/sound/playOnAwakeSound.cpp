/*
 * Each enable plays the linked source; an unset reference is skipped.
 */
#include "game/core/behaviours/sound/playOnAwakeSound.hpp"

#include "platform/audio/AudioSourceComponent.hpp"

namespace paw {

void playOnAwakeSound::onEnable() {
    if (audioPlay) audioPlay->play();
}

} // namespace paw
