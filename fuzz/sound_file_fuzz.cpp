// Any bytes as a sound file (the seeds hold WAV and Ogg Vorbis; libsndfile tells the format from
// the bytes): decoded within the bounds or refused, never a crash or a buffer sized from a header;
// the microphone's resampling of what decodes stays within its 15 s.
#include "platform/audio/AudioClip.hpp"
#include "platform/audio/WavMicrophone.hpp"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

using paw::platform::AudioClip;
using paw::platform::MicrophoneStream;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const auto clip = AudioClip::decode(bytes, "fuzz", MicrophoneStream::kMaxSeconds);
    if (!clip) return 0;
    if (clip->sampleRate() < AudioClip::kMinSampleRate || clip->sampleRate() > AudioClip::kMaxSampleRate ||
        clip->channels() < 1 || clip->channels() > AudioClip::kMaxChannels ||
        clip->length() > MicrophoneStream::kMaxSeconds)
        std::abort();
    const auto heard = paw::platform::recognizerSamples(*clip);
    if (heard.size() > static_cast<std::size_t>(MicrophoneStream::kMaxSeconds) * MicrophoneStream::kSampleRate)
        std::abort();
    return 0;
}
