/*
 * Gives the game a handle on one mixer voice that lives as long as the source. Setters change the
 * voice's game state and send it on: volume, pitch, loop and effects as Levels, and clip, play,
 * pause, stop and time through transport(), which makes older reports void. isPlaying() and time()
 * update the mixer first, so they include what the renderer has told by then.
 */
#include "platform/audio/AudioSource.hpp"

#include "platform/audio/AudioMixer.hpp"

#include <algorithm>
#include <utility>

namespace paw::platform {

using Kind = AudioCommand::Kind;

AudioSource::AudioSource(std::shared_ptr<AudioMixer> mixer)
    : mixer_(std::move(mixer)), voice_(&mixer_->addVoice({})) {}

AudioSource::~AudioSource() {
    mixer_->removeVoice(*voice_);
}

// A report left unread here would be dropped once send() raises the asked count, so reports are
// taken in before the change runs.
template <class Change> void AudioSource::transport(Change&& change, AudioClipPtr release) {
    // What the mix last told is where the change starts from.
    mixer_->takeReports();
    const bool seek = change(voice_->game.state);
    mixer_->send(Kind::Transport, *voice_, seek, std::move(release));
}

void AudioSource::setClip(AudioClipPtr clip) {
    // The old clip goes along as the release, because the renderer reads it by raw pointer until
    // it applies this command.
    AudioClipPtr old = std::exchange(voice_->game.clip, std::move(clip));
    transport(
        [&](VoiceState& state) {
            state.clip = voice_->game.clip.get();
            state.playing = false;
            state.position = 0;
            return true;
        },
        std::move(old));
}

AudioClipPtr AudioSource::clip() const {
    return voice_->game.clip;
}

void AudioSource::play() {
    if (!voice_->game.clip) return;
    transport([](VoiceState& state) {
        // Only a restart seeks. A resume leaves the position to the renderer, which is at 0 anyway
        // after a natural end.
        const bool again = state.playing;
        if (again) state.position = 0;
        state.playing = true;
        return again;
    });
    mixer_->recordStart(*voice_);
}

void AudioSource::pause() {
    transport([](VoiceState& state) {
        state.playing = false;
        // No seek: the position held here may trail the mix, and sending it would jump the sound
        // back.
        return false;
    });
}

void AudioSource::stop() {
    transport([](VoiceState& state) {
        state.playing = false;
        state.position = 0;
        return true;
    });
}

void AudioSource::playOneShot(const AudioClipPtr& clip, float volumeScale) {
    const VoiceState& state = voice_->game.state;
    mixer_->playOneShot(clip, state.volume * volumeScale, state.pitch);
}

bool AudioSource::isPlaying() const {
    mixer_->update();
    return voice_->game.state.playing;
}

void AudioSource::setLoop(bool loop) {
    voice_->game.state.loop = loop;
    mixer_->send(Kind::Levels, *voice_);
}

bool AudioSource::loop() const {
    return voice_->game.state.loop;
}

void AudioSource::setVolume(float volume) {
    voice_->game.state.volume = std::clamp(volume, 0.0f, 1.0f);
    mixer_->send(Kind::Levels, *voice_);
}

float AudioSource::volume() const {
    return voice_->game.state.volume;
}

void AudioSource::setPitch(float pitch) {
    // At 0 the voice stands still in its clip but still counts as playing.
    voice_->game.state.pitch = std::max(pitch, 0.0f);
    mixer_->send(Kind::Levels, *voice_);
}

float AudioSource::pitch() const {
    return voice_->game.state.pitch;
}

void AudioSource::setEffects(bool on) {
    // This queues the chain ahead of the Levels command, so the voice does not sound dry in
    // between.
    if (on) mixer_->useEffects();
    voice_->game.state.effects = on;
    mixer_->send(Kind::Levels, *voice_);
}

bool AudioSource::effects() const {
    return voice_->game.state.effects;
}

void AudioSource::setTime(double seconds) {
    if (!voice_->game.clip) return;
    transport([&](VoiceState& state) {
        // Seconds become clip frames: 1.5 s at 44100 Hz is position 66150.
        state.position = std::clamp(seconds, 0.0, state.clip->length()) * state.clip->sampleRate();
        return true;
    });
}

double AudioSource::time() const {
    mixer_->update();
    const VoiceState& state = voice_->game.state;
    return state.clip ? state.position / state.clip->sampleRate() : 0;
}

} // namespace paw::platform
