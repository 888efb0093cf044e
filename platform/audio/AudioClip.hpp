#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace paw::platform {

class AudioClip;
// Clips are shared between the sources that play them and the mixer thread; never changed once made.
using AudioClipPtr = std::shared_ptr<const AudioClip>;

// Decoded sound: interleaved float samples at the file's own rate (the mixer resamples on the fly).
class AudioClip {
public:
    AudioClip(std::string name, int sampleRate, int channels, std::vector<float> samples);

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
    const std::vector<float>& samples() const { return samples_; }
    // One channel of one frame; a mono clip answers the same for both channels.
    float sample(long frame, int channel) const {
        return samples_[static_cast<size_t>(frame) * channels_ + (channel < channels_ ? channel : 0)];
    }

private:
    std::string name_;
    int sampleRate_;
    int channels_;
    long frames_;
    std::vector<float> samples_;
};

} // namespace paw::platform
