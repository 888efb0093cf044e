/*
 * Plays clips by name on one shared source, either as one-shots or as the source's own clip.
 * Muting gates only the start of a sound: clip, pitch and volume are still updated.
 */
#include "game/core/effects/AudioManipulatorSfx.hpp"

namespace paw {

void AudioManipulatorSfx::playOneShotSfx(std::string_view sourceName, float volume) {
    // Pitch stays on the source between calls, so passing 1 undoes what an earlier pitched sound
    // left there.
    playOneShotSfxPitch(sourceName, volume, 1);
}

void AudioManipulatorSfx::playOneShotSfxPitch(std::string_view sourceName, float volume, float pitch) {
    audioSourceSfx->setPitch(pitch);
    loadSfx = platform::AudioSourceComponent::loadClip(sourceName);
    if (!muted_) audioSourceSfx->playOneShot(loadSfx, volume);
}

void AudioManipulatorSfx::playPitch(std::string_view sourceName, float volume, float pitch) {
    loadSfx = platform::AudioSourceComponent::loadClip(sourceName);
    audioSourceSfx->setPitch(pitch);
    audioSourceSfx->setVolume(volume);
    audioSourceSfx->setClip(loadSfx);
    if (!muted_) audioSourceSfx->play();
}

void AudioManipulatorSfx::stopNow() {
    audioSourceSfx->stop();
    // Dropping the clip means that a later play needs playPitch to set one again.
    audioSourceSfx->setClip(nullptr);
}

void AudioManipulatorSfx::setMuted(bool on) {
    muted_ = on;
    if (on) audioSourceSfx->stop();
}

} // namespace paw
