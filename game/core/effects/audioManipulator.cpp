/*
 * Plays one music clip at a time and fades its volume frame by frame. The usual order is
 * loadAudioSource, setLooping, then audioInOut, which enables the component so that update runs
 * until the target is reached. volume_ holds the intended level even while muted, and setVolume is
 * the one place that turns it into what the source gets.
 */
#include "game/core/effects/audioManipulator.hpp"

#include "engine/math/Mathf.hpp"
#include "engine/objects/Time.hpp"

#include <algorithm>

namespace paw {

void audioManipulator::loadAudioSource(std::string_view source) {
    // stopNow disables the source, so it has to be enabled again before use.
    audioSourceMusic->setEnabled(true);
    audioSourceMusic->setClip(platform::AudioSourceComponent::loadClip(source));
}

void audioManipulator::setLooping(bool trueFalse) {
    audioSourceMusic->setLoop(trueFalse);
}

void audioManipulator::audioInOut(float volumeToLerpTo_, float lerpTime_) {
    setEnabled(true);
    currentLerpTime = 0;
    // Starting from volume_ lets a new fade take over from an unfinished one without a jump, muted
    // or not.
    currentVolume = volume_;
    lerpTime = lerpTime_;
    volumeToLerpTo = volumeToLerpTo_;
    movedToPositionTransform = false;
    if (!audioSourceMusic->isPlaying()) audioSourceMusic->play();
}

void audioManipulator::stopNow() {
    audioSourceMusic->setLoop(false);
    audioSourceMusic->stop();
    audioSourceMusic->setClip(nullptr);
    audioSourceMusic->setEnabled(false);
    setEnabled(false);
}

bool audioManipulator::isMusicPlaying() const {
    return audioSourceMusic->isPlaying();
}

std::string audioManipulator::getCurrentMusicPlaying() const {
    auto clip = audioSourceMusic->clip();
    return clip ? clip->name() : std::string(noClip);
}

void audioManipulator::setMuted(bool on) {
    muted_ = on;
    setVolume(volume_);
}

void audioManipulator::setVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    audioSourceMusic->setVolume(muted_ ? 0 : volume_);
}

void audioManipulator::update() {
    if (movedToPositionTransform) return;
    currentLerpTime = std::min(currentLerpTime + engine::Time::deltaTime(), lerpTime);
    // The fade ends on time with the exact target; a fade of no length jumps there.
    const bool done = currentLerpTime >= lerpTime;
    // Fading from 1 to 0.5 over 2 s, after 0.5 s t is 0.25 and the volume 0.875. Testing done
    // first avoids dividing by a zero length.
    const float t = done ? 1.0f : engine::Mathf::clamp01(currentLerpTime / lerpTime);
    const float volume = done ? volumeToLerpTo : currentVolume + (volumeToLerpTo - currentVolume) * t;
    setVolume(volume);
    if (!done) return;
    movedToPositionTransform = true;
    // A fade to silence ends playback and drops the clip, but volume_ stays 0, so the next fade
    // rises from silence.
    if (volumeToLerpTo > 0)
        setEnabled(false);
    else
        stopNow();
}

} // namespace paw
