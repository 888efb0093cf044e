/*
 * Routes sound requests to two wired players: one-shot and pitched effects go to
 * audioManipulatorSfx, while loading, looping, volume and stopping of music go to
 * audioManipulatorS. Each call tests its player first, so a request to an unwired one is dropped
 * without a sound or an error. playMainAudio chains the separate music calls into one start.
 */
#include "game/core/effects/lerpingGlobal.hpp"

#include "game/core/effects/AudioManipulatorSfx.hpp"
#include "game/core/effects/audioManipulator.hpp"

namespace paw {

// The service only forwards: the players hold the sources, and the settings act on the mixer.

void lerpingGlobal::playOneShotSfx(std::string_view source, float volume) {
    if (audioManipulatorSfx) audioManipulatorSfx->playOneShotSfx(source, volume);
}

void lerpingGlobal::playOneShotWithPitchSfx(std::string_view source, float volume, float pitch) {
    if (audioManipulatorSfx) audioManipulatorSfx->playOneShotSfxPitch(source, volume, pitch);
}

void lerpingGlobal::playPitchSfx(std::string_view source, float volume, float pitch) {
    if (audioManipulatorSfx) audioManipulatorSfx->playPitch(source, volume, pitch);
}

void lerpingGlobal::playMainAudio(std::string_view source, bool looping, float volumeToLerpTo,
                                  float lerpTime) {
    // Looping and source are handed over before the volume request, so both are in place when the
    // fade is asked for.
    setLoopingAudio(looping);
    loadAudioSource(source);
    playAudioSource(volumeToLerpTo, lerpTime);
}

void lerpingGlobal::loadAudioSource(std::string_view source) {
    if (audioManipulatorS) audioManipulatorS->loadAudioSource(source);
}

void lerpingGlobal::playAudioSource(float volumeToLerpTo, float lerpTime) {
    // Starting the loaded music is purely a volume request here; no separate play call is made.
    setAudioVolumeLerping(volumeToLerpTo, lerpTime);
}

void lerpingGlobal::setAudioVolumeLerping(float volumeToLerpTo, float lerpTime) {
    if (audioManipulatorS) audioManipulatorS->audioInOut(volumeToLerpTo, lerpTime);
}

void lerpingGlobal::setLoopingAudio(bool Booly) {
    if (audioManipulatorS) audioManipulatorS->setLooping(Booly);
}

void lerpingGlobal::stopAudioSourceNow() {
    if (audioManipulatorS) audioManipulatorS->stopNow();
}

std::string lerpingGlobal::getCurrentMusicPlaying() const {
    return audioManipulatorS ? audioManipulatorS->getCurrentMusicPlaying()
                             : std::string(audioManipulator::noClip);
}

} // namespace paw
