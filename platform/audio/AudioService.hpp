#pragma once

#include "platform/audio/AudioClip.hpp"
#include "platform/audio/AudioClipLibrary.hpp"
#include "platform/audio/AudioMixer.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/audio/MicrophoneStream.hpp"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace paw::platform {

// The game's sound: clips by name, sources, the mixer's levels, and the microphone. The backends
// differ only in who moves the voices on (a device or the game's clock) and in the microphone.
class AudioService {
public:
    virtual ~AudioService() = default;
    AudioService(const AudioService&) = delete;
    AudioService& operator=(const AudioService&) = delete;

    // <assets>/Audio/<name>.wav or .ogg; null when there is none (logged once per name).
    AudioClipPtr clip(std::string_view name) { return clips_.get(name); }
    std::unique_ptr<AudioSource> createSource() { return std::make_unique<AudioSource>(mixer_); }
    AudioMixer& mixer() { return *mixer_; }
    const AudioMixer& mixer() const { return *mixer_; }

    // Called once a frame with the frame's time.
    virtual void tick(double seconds) = 0;

    // The microphones by name; recordings take the last one unless told otherwise.
    virtual std::vector<std::string> microphoneDevices() const = 0;
    // A microphone's lowest and highest sampling rates: every device is heard through a conversion
    // to the one rate the recordings and the recogniser take.
    std::pair<int, int> microphoneRates(std::string_view) const {
        return {MicrophoneStream::kSampleRate, MicrophoneStream::kSampleRate};
    }
    // Records from `device` (empty: the default one) until stopped or until `maxSeconds` have been
    // heard, whichever comes first.
    virtual void startRecording(float maxSeconds, std::string_view device) = 0;
    virtual bool isRecording() const = 0;
    // What was heard since the start, as a clip; null when nothing was being recorded.
    virtual AudioClipPtr stopRecording() = 0;

protected:
    explicit AudioService(std::filesystem::path assets) : clips_(std::move(assets)) {}

    std::shared_ptr<AudioMixer> mixer_ = std::make_shared<AudioMixer>();

private:
    AudioClipLibrary clips_;
};

} // namespace paw::platform
