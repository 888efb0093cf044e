/*
 * Turns sound files into clips of interleaved 16-bit samples through libsndfile. load() opens a
 * path and decode() opens bytes through a small in-memory reader; both then hand the open handle
 * to readAll(), which checks the format, reads floats block by block and converts them. A refusal
 * at any stage logs an error and gives null, so a caller never receives a half-built clip.
 */
#include "platform/audio/AudioClip.hpp"

#include <sndfile.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>

namespace paw::platform {

namespace {
struct FileCloser {
    void operator()(SNDFILE* sf) const { sf_close(sf); }
};
using SoundFile = std::unique_ptr<SNDFILE, FileCloser>;

AudioClip::Sample toStep(float s) {
    return static_cast<AudioClip::Sample>(std::clamp(std::lrint(s / AudioClip::kStep), -32768L, 32767L));
}

// Decodes in blocks, so memory follows what the file really holds, and stops one block past the
// allowed length.
AudioClipPtr readAll(SoundFile sf, const SF_INFO& info, std::string name, const std::string& source,
                     double maxSeconds) {
    if (info.samplerate < AudioClip::kMinSampleRate || info.samplerate > AudioClip::kMaxSampleRate ||
        info.channels < 1 || info.channels > AudioClip::kMaxChannels) {
        spdlog::error("AudioClip.load: '{}' refused: {} Hz, {} channels (allowed {} to {} Hz, 1 to {} channels)",
                      source, info.samplerate, info.channels, AudioClip::kMinSampleRate,
                      AudioClip::kMaxSampleRate, AudioClip::kMaxChannels);
        return nullptr;
    }
    // The limit is counted in frames, so channels do not matter: 600 s at 44100 Hz allows 26460000
    // frames.
    const auto maxFrames = static_cast<sf_count_t>(maxSeconds * info.samplerate);
    constexpr sf_count_t kBlockFrames = 4096;
    const auto channels = static_cast<size_t>(info.channels);
    // Read as floats a block at a time and kept as steps: the file's own scale, whatever its format.
    std::vector<float> block(static_cast<size_t>(kBlockFrames) * channels);
    std::vector<AudioClip::Sample> samples;
    sf_count_t frames = 0;
    for (;;) {
        // Counts frames, not floats: a full stereo block is 4096 frames and 8192 floats, hence the
        // multiplication by channels below.
        const sf_count_t read = sf_readf_float(sf.get(), block.data(), kBlockFrames);
        if (read <= 0) break;
        std::transform(block.begin(), block.begin() + read * info.channels, std::back_inserter(samples),
                       toStep);
        frames += read;
        if (frames > maxFrames) {
            spdlog::error("AudioClip.load: '{}' refused: longer than {} s", source, maxSeconds);
            return nullptr;
        }
    }
    // Appending leaves spare capacity, which would otherwise stay allocated for as long as the
    // clip lives.
    samples.shrink_to_fit();
    return std::make_shared<const AudioClip>(std::move(name), info.samplerate, info.channels, std::move(samples));
}

// libsndfile's reader over bytes in memory.
struct Memory {
    std::string_view bytes;
    sf_count_t at = 0;
};

sf_count_t memoryLength(void* m) {
    return static_cast<sf_count_t>(static_cast<Memory*>(m)->bytes.size());
}
sf_count_t memorySeek(sf_count_t offset, int whence, void* m) {
    auto& memory = *static_cast<Memory*>(m);
    // Any other whence counts from the start. In 100 bytes, an offset of -10 from the end lands on
    // 90, and a target outside the data is clamped to 0 or 100, which keeps the position valid for
    // memoryRead().
    const sf_count_t base = whence == SEEK_CUR ? memory.at : whence == SEEK_END ? memoryLength(m) : 0;
    memory.at = std::clamp<sf_count_t>(base + offset, 0, memoryLength(m));
    return memory.at;
}
sf_count_t memoryRead(void* out, sf_count_t count, void* m) {
    auto& memory = *static_cast<Memory*>(m);
    // Near the end only the rest is copied: at 90 of 100 bytes a request for 64 gives 10, and the
    // next one gives 0.
    const sf_count_t n = std::clamp<sf_count_t>(count, 0, memoryLength(m) - memory.at);
    std::memcpy(out, memory.bytes.data() + memory.at, static_cast<size_t>(n));
    memory.at += n;
    return n;
}
// Fills the write slot of the callback table; the handle is opened for reading only.
sf_count_t memoryWrite(const void*, sf_count_t, void*) {
    return 0;
}
sf_count_t memoryTell(void* m) {
    return static_cast<Memory*>(m)->at;
}

std::vector<AudioClip::Sample> toSteps(const std::vector<float>& samples) {
    std::vector<AudioClip::Sample> steps(samples.size());
    std::transform(samples.begin(), samples.end(), steps.begin(), toStep);
    return steps;
}
} // namespace

AudioClip::AudioClip(std::string name, int sampleRate, int channels, const std::vector<float>& samples)
    : AudioClip(std::move(name), sampleRate, channels, toSteps(samples)) {}

// The initialisers rely on the order the fields are declared in: frames_ needs channels_ already
// set and must read the size before samples is moved away. A rate or channel count of zero or less
// becomes 1, so neither this division nor length() divides by zero. Seven samples in two channels
// make 3 frames.
AudioClip::AudioClip(std::string name, int sampleRate, int channels, std::vector<Sample> samples)
    : name_(std::move(name)), sampleRate_(sampleRate > 0 ? sampleRate : 1),
      channels_(channels > 0 ? channels : 1), frames_(static_cast<long>(samples.size()) / channels_),
      samples_(std::move(samples)) {}

AudioClipPtr AudioClip::load(const std::filesystem::path& file, std::string name, double maxSeconds) {
    SF_INFO info{};
    SoundFile sf(sf_open(file.c_str(), SFM_READ, &info));
    if (!sf) {
        // With a null handle libsndfile describes the open that has just failed.
        spdlog::error("AudioClip.load: cannot read '{}': {}", file.string(), sf_strerror(nullptr));
        return nullptr;
    }
    return readAll(std::move(sf), info, std::move(name), file.string(), maxSeconds);
}

AudioClipPtr AudioClip::decode(std::string_view bytes, std::string name, double maxSeconds) {
    SF_VIRTUAL_IO io{memoryLength, memorySeek, memoryRead, memoryWrite, memoryTell};
    // libsndfile keeps a pointer to this object, so it and the caller's bytes must outlive the
    // handle. readAll() takes the handle over, and it is closed by the time decode() returns.
    Memory memory{bytes};
    SF_INFO info{};
    SoundFile sf(sf_open_virtual(&io, SFM_READ, &info, &memory));
    if (!sf) {
        spdlog::error("AudioClip.decode: cannot read '{}': {}", name, sf_strerror(nullptr));
        return nullptr;
    }
    // The name is copied, not moved, because the same string is also passed by reference as the
    // source for the error lines.
    return readAll(std::move(sf), info, name, name, maxSeconds);
}

} // namespace paw::platform
