#pragma once

#include "platform/audio/AudioService.hpp"
#include "platform/audio/SdlMicrophone.hpp"

#include <cstdint>
#include <optional>
#include <vector>

namespace paw::platform {

// Sound through SDL's audio output: the device thread pulls float stereo at 48 kHz from the mixer,
// so voices move on in real time and tick only brings the game's side of the mixer up to date.
class SdlAudio final : public AudioService {
public:
    // Null, with one log line, when no output device opens (machines without sound, CI).
    static std::unique_ptr<SdlAudio> open(std::filesystem::path assets);
    ~SdlAudio() override;

    void tick(double) override;

    std::vector<std::string> microphoneDevices() const override { return SdlMicrophone::devices(); }
    // The microphone opens at the first recording (again when another one is asked for); without
    // one, nothing is recorded.
    void startRecording(float maxSeconds, std::string_view device) override;
    bool isRecording() const override;
    AudioClipPtr stopRecording() override;

private:
    explicit SdlAudio(std::filesystem::path assets) : AudioService(std::move(assets)) {}
    bool openDevice();
    static void fill(void* mixer, std::uint8_t* stream, int bytes);

    std::uint32_t device_ = 0;
    bool subsystemStarted_ = false;
    std::unique_ptr<SdlMicrophone> microphone_;
    std::optional<std::string> openedMicrophone_; // the device last tried
    std::optional<std::vector<short>> recorded_;  // empty while not recording
    size_t maxSamples_ = 0;
};

} // namespace paw::platform
