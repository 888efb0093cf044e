/*
 * Every enable or outside call schedules one play of the source, delayPlay later, through a named
 * invoke.
 */
#include "game/core/behaviours/sound/playDelayedSound.hpp"

#include "platform/audio/AudioSourceComponent.hpp"

namespace paw {

void playDelayedSound::playAgainOnCall() {
    invoke("playSound", delayPlay, [this] { playSound(); });
}

void playDelayedSound::playSound() {
    if (audioPlayIt) audioPlayIt->play();
}

} // namespace paw
