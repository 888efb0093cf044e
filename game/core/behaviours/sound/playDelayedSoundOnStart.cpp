/*
 * An enable schedules a delayed play, and hasComeToPlay then turns later scheduled calls into
 * no-ops; playSound neither reads nor sets that flag.
 */
#include "game/core/behaviours/sound/playDelayedSoundOnStart.hpp"

#include "platform/audio/AudioSourceComponent.hpp"

namespace paw {

void playDelayedSoundOnStart::onEnable() {
    invoke("playAgainOnCall", delayPlay, [this] { playAgainOnCall(); });
}

void playDelayedSoundOnStart::playAgainOnCall() {
    if (hasComeToPlay) return;
    playSound();
    hasComeToPlay = true;
}

void playDelayedSoundOnStart::playSound() {
    if (audioPlayIt) audioPlayIt->play();
}

} // namespace paw
