/*
 * Sums the playing voices into an output buffer, or just moves them along when no sound is needed.
 * The voice list holds both the one-shots made here and the lasting voices that each AudioSource
 * adds and removes itself. Methods ending in Locked expect the caller to hold mutex_, which is not
 * recursive, so they must not call the public methods that lock it.
 */
#include "platform/AudioMixer.hpp"

#include <algorithm>
#include <cmath>

namespace paw::platform {

void AudioMixer::setParameter(std::string_view name, float value) {
    std::lock_guard lock(mutex_);
    if (auto it = parameters_.find(name); it != parameters_.end())
        it->second = value;
    else
        parameters_.emplace(std::string(name), value);
}

std::optional<float> AudioMixer::parameter(std::string_view name) const {
    std::lock_guard lock(mutex_);
    if (auto it = parameters_.find(name); it != parameters_.end()) return it->second;
    return std::nullopt;
}

void AudioMixer::setOutputVolume(float volume) {
    std::lock_guard lock(mutex_);
    outputVolume_ = std::clamp(volume, 0.0f, 1.0f);
}

float AudioMixer::outputVolume() const {
    std::lock_guard lock(mutex_);
    return outputVolume_;
}

void AudioMixer::playOneShot(const AudioClipPtr& clip, float volume, float pitch) {
    // A playing voice must have a clip, as render and settle use it unchecked. This return and the
    // one in AudioSource::play keep that rule.
    if (!clip) return;
    auto voice = std::make_shared<AudioVoice>();
    voice->clip = clip;
    voice->volume = std::max(volume, 0.0f);
    voice->pitch = std::max(pitch, 0.0f);
    voice->oneShot = true;
    std::lock_guard lock(mutex_);
    // The cleanup runs before the new voice is added: until startLocked marks it playing, it would
    // count as finished and be erased.
    dropFinishedOneShotsLocked();
    voices_.push_back(voice);
    startLocked(*voice);
}

int AudioMixer::playingVoices() const {
    std::lock_guard lock(mutex_);
    return static_cast<int>(
        std::count_if(voices_.begin(), voices_.end(), [](auto& v) { return v->playing; }));
}

void AudioMixer::render(float* out, int frames) {
    std::fill(out, out + static_cast<size_t>(frames) * kChannels, 0.0f);
    std::lock_guard lock(mutex_);
    const float master = masterGainLocked();
    for (auto& voice : voices_) {
        if (!voice->playing) continue;
        const AudioClip& clip = *voice->clip;
        // Clip frames passed per output frame: a 24000 Hz clip at pitch 1 moves 0.5, at pitch 2 it
        // moves 1, and pitch 0 stands still.
        const double step = static_cast<double>(clip.sampleRate()) / kSampleRate * voice->pitch;
        const float gain = voice->volume * master;
        // Settling before each read keeps the position inside the clip, even when one step jumps
        // past the end.
        for (int i = 0; i < frames && settle(*voice); ++i) {
            // Linear interpolation between neighbouring frames is all the resampling a game needs.
            const long f0 = static_cast<long>(voice->position);
            // On the last frame of 100, f0 is 99: a looping voice blends into frame 0, any other
            // holds frame 99.
            const long f1 = f0 + 1 < clip.frames() ? f0 + 1 : (voice->loop ? 0 : f0);
            const float fraction = static_cast<float>(voice->position - static_cast<double>(f0));
            for (int ch = 0; ch < kChannels; ++ch) {
                const float a = clip.sample(f0, ch);
                out[i * kChannels + ch] += (a + (clip.sample(f1, ch) - a) * fraction) * gain;
            }
            voice->position += step;
        }
        // A voice that ends with the buffer's last frame is stopped now, so playingVoices doesn't
        // count it until the next render.
        settle(*voice);
    }
    // Overlapping voices can add up beyond full scale, so the sum is clamped, not each voice.
    for (float* s = out; s != out + static_cast<size_t>(frames) * kChannels; ++s)
        *s = std::clamp(*s, -1.0f, 1.0f);
    // Finished one-shots stay until the game thread's next one-shot: the device thread frees nothing.
    time_ += static_cast<double>(frames) / kSampleRate;
}

void AudioMixer::advance(double seconds) {
    if (seconds <= 0) return;
    std::lock_guard lock(mutex_);
    for (auto& voice : voices_) {
        if (!voice->playing) continue;
        voice->position += seconds * voice->clip->sampleRate() * voice->pitch;
        settle(*voice);
    }
    time_ += seconds;
    dropFinishedOneShotsLocked();
}

double AudioMixer::time() const {
    std::lock_guard lock(mutex_);
    return time_;
}

void AudioMixer::setHistoryEnabled(bool on) {
    std::lock_guard lock(mutex_);
    historyEnabled_ = on;
}

std::vector<AudioPlay> AudioMixer::history() const {
    std::lock_guard lock(mutex_);
    return history_;
}

// 0 dB gives 1 and -20 dB gives 0.1; at -80 the result is exactly 0 rather than 0.0001.
float AudioMixer::dbToGain(float db) {
    return db <= kSilentDb ? 0.0f : std::pow(10.0f, db / 20.0f);
}

float AudioMixer::masterGainLocked() const {
    // The lookup needs no end check, because "Volume" is inserted at construction and parameters
    // are never erased.
    return dbToGain(parameters_.find(kMasterVolume)->second) * outputVolume_;
}

// Leaves the position alone, which lets a paused voice continue where it stopped.
void AudioMixer::startLocked(AudioVoice& voice) {
    voice.playing = true;
    if (!historyEnabled_) return;
    const float master = masterGainLocked();
    history_.push_back({voice.clip->name(), time_, voice.volume, voice.pitch, voice.oneShot,
                        parameters_.find(kMasterVolume)->second, voice.volume * master});
}

bool AudioMixer::settle(AudioVoice& voice) {
    const auto frames = static_cast<double>(voice.clip->frames());
    if (voice.position < frames) return voice.playing;
    // In a looping clip of 100 frames, position 250.5 wraps to 50.5, keeping the fraction. An
    // empty clip is stopped instead, since fmod by zero gives no usable position.
    if (voice.loop && frames > 0) {
        voice.position = std::fmod(voice.position, frames);
        return voice.playing;
    }
    // A finished source is stopped, as if told to: the next play starts from the beginning.
    voice.playing = false;
    voice.position = 0;
    return false;
}

void AudioMixer::dropFinishedOneShotsLocked() {
    std::erase_if(voices_, [](auto& v) { return v->oneShot && !v->playing; });
}

} // namespace paw::platform
