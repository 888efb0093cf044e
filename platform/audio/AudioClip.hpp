#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace paw::platform {

class AudioClip;
// Clips are shared between the sources that play them and the mixer thread; never changed once made.
using AudioClipPtr = std::shared_ptr<const AudioClip>;

// Decoded sound: interleaved 16-bit samples at the file's own rate (the mixer resamples on the fly).
// Kept at 16 bits, half the memory of floats: the files we play hold no more than that.
class AudioClip {
public:
    using Sample = std::int16_t;
    // One 16-bit step as a float sample.
    static constexpr float kStep = 1.0f / 32768.0f;

    AudioClip(std::string name, int sampleRate, int channels, std::vector<Sample> samples);
    // Float samples in [-1, 1] are rounded to the nearest step; beyond that they are clipped.
    AudioClip(std::string name, int sampleRate, int channels, const std::vector<float>& samples);

    // Files come from outside: these bounds are checked before any buffer is sized.
    static constexpr int kMinSampleRate = 8000;
    static constexpr int kMaxSampleRate = 192000;
    static constexpr int kMaxChannels = 8;
    // A game clip: longer than any music track we ship, short enough to fit in memory decoded.
    static constexpr double kMaxClipSeconds = 600;

    // Any format libsndfile reads (WAV, Ogg Vorbis, ...). Null, with an error line, when unreadable,
    // out of the bounds above or longer than `maxSeconds`; the length is what was decoded, never
    // the header's word alone.
    static AudioClipPtr load(const std::filesystem::path& file, std::string name,
                             double maxSeconds = kMaxClipSeconds);
    // The same from the file's bytes in memory.
    static AudioClipPtr decode(std::string_view bytes, std::string name, double maxSeconds = kMaxClipSeconds);

    const std::string& name() const { return name_; }
    int sampleRate() const { return sampleRate_; }
    int channels() const { return channels_; }
    long frames() const { return frames_; }
    double length() const { return static_cast<double>(frames_) / sampleRate_; }
    const std::vector<Sample>& samples() const { return samples_; }
    // One channel of one frame in [-1, 1); a mono clip answers the same for both channels.
    float sample(long frame, int channel) const {
        return samples_[static_cast<size_t>(frame) * channels_ + (channel < channels_ ? channel : 0)] * kStep;
    }

private:
    std::string name_;
    int sampleRate_;
    int channels_;
    long frames_;
    std::vector<Sample> samples_;
};

} // namespace paw::platform
