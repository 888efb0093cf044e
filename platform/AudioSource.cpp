/*
 * Controls one lasting voice that sits in the mixer's list from construction to destruction. Every
 * access to that voice takes the mixer's lock, so a render sees a change either whole or not at
 * all. One-shots are separate voices owned by the mixer, so stopping or destroying the source
 * doesn't end them.
 */
#include "platform/AudioSource.hpp"

#include "platform/AudioMixer.hpp"

#include <algorithm>

namespace paw::platform {

// fn runs with the lock held and must not call a mixer method that locks again. The plain auto
// return type gives back a copy, so no reference to the voice's fields outlives the lock.
template <class F> auto AudioSource::withVoice(F&& fn) const {
    std::lock_guard lock(mixer_->mutex_);
    return fn(*voice_);
}

AudioSource::AudioSource(std::shared_ptr<AudioMixer> mixer)
    : mixer_(std::move(mixer)), voice_(std::make_shared<AudioVoice>()) {
    std::lock_guard lock(mixer_->mutex_);
    mixer_->voices_.push_back(voice_);
}

AudioSource::~AudioSource() {
    std::lock_guard lock(mixer_->mutex_);
    std::erase(mixer_->voices_, voice_);
}

void AudioSource::setClip(AudioClipPtr clip) {
    withVoice([&](AudioVoice& v) {
        v.clip = std::move(clip);
        // Stopping and rewinding keeps a position from the old clip from being applied to the new
        // one.
        v.playing = false;
        v.position = 0;
    });
}

AudioClipPtr AudioSource::clip() const {
    return withVoice([](const AudioVoice& v) { return v.clip; });
}

void AudioSource::play() {
    withVoice([&](AudioVoice& v) {
        if (!v.clip) return;
        // Playing again while playing restarts the clip; after a pause it goes on from the kept
        // position.
        if (v.playing) v.position = 0;
        mixer_->startLocked(v);
    });
}

void AudioSource::pause() {
    withVoice([](AudioVoice& v) { v.playing = false; });
}

void AudioSource::stop() {
    withVoice([](AudioVoice& v) {
        v.playing = false;
        v.position = 0;
    });
}

void AudioSource::playOneShot(const AudioClipPtr& clip, float volumeScale) {
    // The lock is released before the next line, because the mixer's playOneShot takes it itself.
    // Volume and pitch are copied, so later changes to the source don't reach a one-shot already
    // started.
    const auto [volume, pitch] = withVoice([](const AudioVoice& v) { return std::pair(v.volume, v.pitch); });
    mixer_->playOneShot(clip, volume * volumeScale, pitch);
}

bool AudioSource::isPlaying() const {
    return withVoice([](const AudioVoice& v) { return v.playing; });
}

void AudioSource::setLoop(bool loop) {
    withVoice([&](AudioVoice& v) { v.loop = loop; });
}

bool AudioSource::loop() const {
    return withVoice([](const AudioVoice& v) { return v.loop; });
}

void AudioSource::setVolume(float volume) {
    withVoice([&](AudioVoice& v) { v.volume = std::clamp(volume, 0.0f, 1.0f); });
}

float AudioSource::volume() const {
    return withVoice([](const AudioVoice& v) { return v.volume; });
}

void AudioSource::setPitch(float pitch) {
    withVoice([&](AudioVoice& v) { v.pitch = std::max(pitch, 0.0f); });
}

float AudioSource::pitch() const {
    return withVoice([](const AudioVoice& v) { return v.pitch; });
}

void AudioSource::setTime(double seconds) {
    withVoice([&](AudioVoice& v) {
        // The position is kept in clip frames: 1.5 s into a 48000 Hz clip is 72000. Times outside
        // the clip are clamped, and without a clip the call does nothing.
        if (v.clip) v.position = std::clamp(seconds, 0.0, v.clip->length()) * v.clip->sampleRate();
    });
}

double AudioSource::time() const {
    return withVoice([](const AudioVoice& v) { return v.time(); });
}

} // namespace paw::platform
