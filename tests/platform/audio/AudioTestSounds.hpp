#pragma once

#include "platform/audio/AudioClip.hpp"

#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <vector>

namespace paw::test {

// Writes interleaved samples with libsndfile; `format` like SF_FORMAT_WAV | SF_FORMAT_FLOAT.
inline bool writeSound(const std::filesystem::path& file, int format, int rate, int channels,
                       const std::vector<float>& samples) {
    SF_INFO info{};
    info.samplerate = rate;
    info.channels = channels;
    info.format = format;
    SNDFILE* sf = sf_open(file.c_str(), SFM_WRITE, &info);
    if (!sf) return false;
    const auto frames = static_cast<sf_count_t>(samples.size() / channels);
    const bool ok = sf_writef_float(sf, samples.data(), frames) == frames;
    sf_close(sf);
    return ok;
}

// A sine of `hz` in every channel, channel c scaled by 1 / (c + 1) so the channels tell apart.
inline std::vector<float> sine(int rate, int channels, double seconds, double hz = 440) {
    std::vector<float> out;
    const auto frames = static_cast<size_t>(seconds * rate);
    for (size_t i = 0; i < frames; ++i)
        for (int c = 0; c < channels; ++c)
            out.push_back(static_cast<float>(0.5 * std::sin(2 * M_PI * hz * i / rate) / (c + 1)));
    return out;
}

inline bool writeWav(const std::filesystem::path& file, int rate, int channels,
                     const std::vector<float>& samples) {
    return writeSound(file, SF_FORMAT_WAV | SF_FORMAT_FLOAT, rate, channels, samples);
}

// The largest difference between a clip's samples and the floats it was made from (infinite when
// the counts differ); a clip holds 16-bit steps, so one step apart is as close as it gets.
inline float worstDifference(const platform::AudioClip& clip, const std::vector<float>& samples) {
    if (clip.samples().size() != samples.size()) return INFINITY;
    float worst = 0;
    for (size_t i = 0; i < samples.size(); ++i)
        worst = std::max(worst, std::abs(clip.samples()[i] * platform::AudioClip::kStep - samples[i]));
    return worst;
}

} // namespace paw::test
