/*
 * Converts a clip to 16 kHz mono once, at construction, then deals it out by elapsed time. take
 * turns seconds into a whole number of samples and carries the remainder to the next call, and
 * start resets both the read position and that remainder.
 */
#include "platform/audio/WavMicrophone.hpp"

#include <algorithm>
#include <cmath>

namespace paw::platform {

std::vector<short> recognizerSamples(const AudioClip& clip) {
    // Windowed-sinc interpolation, its cut-off below both Nyquist rates: folding a 22 kHz voice's
    // upper band down into the speech band would blur the sounds the model tells apart.
    constexpr int kHalfTaps = 16;
    const double step = static_cast<double>(clip.sampleRate()) / MicrophoneStream::kSampleRate;
    // A 48 kHz clip has step 3 and a cut-off near 0.317 of its own Nyquist rate; an 8 kHz clip has
    // step 0.5 and stays at 0.95.
    const double cutoff = std::min(1.0, 1.0 / step) * 0.95;
    // A clip made in code may claim any rate: the output never passes what the microphone hears.
    const auto frames = static_cast<size_t>(std::min(static_cast<double>(clip.frames()) / step,
                                                     double{MicrophoneStream::kMaxSeconds} * MicrophoneStream::kSampleRate));
    auto mono = [&clip](long frame) {
        float sum = 0;
        for (int c = 0; c < clip.channels(); ++c)
            sum += clip.sample(frame, c);
        return sum / static_cast<float>(clip.channels());
    };
    std::vector<short> out(frames);
    for (size_t i = 0; i < frames; ++i) {
        const double at = static_cast<double>(i) * step;
        const auto centre = static_cast<long>(at);
        double sum = 0;
        // Covers up to 32 input frames around the output's position. Near the clip's ends the
        // range is cut short, as if silence lay beyond.
        for (long k = std::max(0L, centre - kHalfTaps + 1);
             k <= std::min(clip.frames() - 1, centre + kHalfTaps); ++k) {
            const double d = at - static_cast<double>(k);
            const double x = M_PI * cutoff * d;
            // Takes the limit at zero, where the division would be 0 / 0.
            const double sinc = std::abs(x) < 1e-9 ? 1.0 : std::sin(x) / x;
            const double window = 0.5 + 0.5 * std::cos(M_PI * d / kHalfTaps);
            // Scaling by the cut-off keeps the weights' sum near 1, so loudness doesn't depend on
            // the clip's rate.
            sum += mono(k) * cutoff * sinc * window;
        }
        // The filter can overshoot full scale, so the sum is clamped before it is narrowed to a
        // short.
        out[i] = static_cast<short>(std::lround(std::clamp(sum, -1.0, 1.0) * 32767.0));
    }
    return out;
}

WavMicrophone::WavMicrophone(const AudioClip& clip) : samples_(recognizerSamples(clip)) {}

std::unique_ptr<WavMicrophone> WavMicrophone::load(const std::filesystem::path& file) {
    const AudioClipPtr clip = AudioClip::load(file, "Microphone", kMaxSeconds);
    return clip ? std::make_unique<WavMicrophone>(*clip) : nullptr;
}

void WavMicrophone::start() {
    next_ = 0;
    owed_ = 0;
}

std::vector<short> WavMicrophone::take(double seconds) {
    // At 1/60 second a call, 266.67 samples are owed: the first call gives 266 and the second 267,
    // so rounding doesn't slow the sound down.
    owed_ += std::max(0.0, seconds) * kSampleRate;
    const auto count = static_cast<size_t>(owed_);
    owed_ -= static_cast<double>(count);
    std::vector<short> out(count, 0);
    // next_ keeps growing past the end, and this check keeps the unsigned subtraction below from
    // wrapping. What isn't copied stays zero.
    if (next_ < samples_.size())
        std::copy_n(samples_.begin() + static_cast<long>(next_), std::min(count, samples_.size() - next_),
                    out.begin());
    next_ += count;
    return out;
}

} // namespace paw::platform
