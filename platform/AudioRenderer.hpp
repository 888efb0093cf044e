#pragma once

#include "platform/AudioVoice.hpp"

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
    void apply(const AudioCommand& command);
    void link(AudioVoice& voice);
    void unlink(AudioVoice& voice);
    void addTime(double seconds);
    // Wraps a looping voice past its end, stops any other; false when the voice is done.
    static bool settle(AudioVoice::Mix& voice);

    AudioVoice* first_ = nullptr;
    AudioVoice* last_ = nullptr;
    float masterGain_ = 1;
    std::atomic<double> time_ = 0;
};

} // namespace paw::platform
