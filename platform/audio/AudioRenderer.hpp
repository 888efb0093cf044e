#pragma once

#include "platform/audio/AudioVoice.hpp"

#include <array>
#include <atomic>

namespace paw::platform {

// The audio thread's half of the mixer: the voices it hears, linked through the voices themselves so
// that taking commands neither allocates nor frees.
class AudioRenderer {
public:
    static constexpr int kSampleRate = 48000;
    static constexpr int kChannels = 2;

    // Applies every queued command in order.
    void take(AudioCommandQueue& commands);
    // Adds the voices into `out` (interleaved stereo, cleared first) and moves them on.
    void render(float* out, int frames);
    // Moves the voices on without making sound.
    void advance(double seconds);
    // Tells the game thread about every voice that changed, then where the moving ones are. What
    // does not fit is told after a later mix.
    void report(AudioReportQueue& reports);
    // Seconds rendered or advanced; any thread may ask.
    double time() const { return time_.load(std::memory_order_relaxed); }

private:
    // Frames mixed at once: the effects voices' block is on the stack of this size.
    static constexpr int kBlockFrames = 256;
    // Silence the effects keep sounding after their voices stop (the echo's repeats).
    static constexpr int kEffectsTailFrames = 2 * kSampleRate;

    void renderBlock(float* out, int frames);
    // Adds the voice's next `frames` frames into `out` at `gain` and moves it on.
    static void mixVoice(AudioVoice::Mix& voice, float* out, int frames, float gain);
    void apply(const AudioCommand& command);
    void link(AudioVoice& voice);
    void unlink(AudioVoice& voice);
    void addTime(double seconds);
    // Wraps a looping voice past its end, stops any other; false when the voice is done.
    static bool settle(AudioVoice::Mix& voice);

    AudioVoice* first_ = nullptr;
    AudioVoice* last_ = nullptr;
    float masterGain_ = 1;
    float outputGain_ = 1;
    VoiceEffects* effects_ = nullptr; // the mixer's
    int effectsQuietFrames_ = kEffectsTailFrames;
    std::array<float, static_cast<size_t>(kBlockFrames) * kChannels> effectsBlock_{};
    std::atomic<double> time_ = 0;
};

} // namespace paw::platform
