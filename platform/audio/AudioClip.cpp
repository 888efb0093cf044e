#include "platform/audio/AudioClip.hpp"

#include <sndfile.h>
#include <spdlog/spdlog.h>

namespace paw::platform {

AudioClip::AudioClip(std::string name, int sampleRate, int channels, std::vector<float> samples)
    : name_(std::move(name)), sampleRate_(sampleRate > 0 ? sampleRate : 1),
      channels_(channels > 0 ? channels : 1), frames_(static_cast<long>(samples.size()) / channels_),
      samples_(std::move(samples)) {}

AudioClipPtr AudioClip::load(const std::filesystem::path& file, std::string name) {
    SF_INFO info{};
    SNDFILE* sf = sf_open(file.c_str(), SFM_READ, &info);
    if (!sf) {
        spdlog::error("AudioClip.load: cannot read '{}': {}", file.string(), sf_strerror(nullptr));
        return nullptr;
    }
    std::vector<float> samples(static_cast<size_t>(info.frames) * info.channels);
    const sf_count_t read = sf_readf_float(sf, samples.data(), info.frames);
    sf_close(sf);
    samples.resize(static_cast<size_t>(read) * info.channels);
    return std::make_shared<const AudioClip>(std::move(name), info.samplerate, info.channels,
                                             std::move(samples));
}

} // namespace paw::platform
