#pragma once

#include "platform/AudioService.hpp"

#include <cstdint>

namespace paw::platform {

// Sound through SDL's audio output: the device thread pulls float stereo at 48 kHz from the mixer,
// so voices move on in real time and tick only brings the game's side of the mixer up to date.
class SdlAudio final : public AudioService {
public:
    // Null, with one log line, when no output device opens (machines without sound, CI).
    static std::unique_ptr<SdlAudio> open(std::filesystem::path assets);
    ~SdlAudio() override;

    void tick(double) override { mixer_->update(); }

    // TODO(talk): microphone capture through SDL not built yet; nothing is recorded.
    void startRecording(float maxSeconds) override;
    bool isRecording() const override { return false; }
    AudioClipPtr stopRecording() override { return nullptr; }

private:
    explicit SdlAudio(std::filesystem::path assets) : AudioService(std::move(assets)) {}
    bool openDevice();
    static void fill(void* mixer, std::uint8_t* stream, int bytes);

    std::uint32_t device_ = 0;
    bool subsystemStarted_ = false;
    bool toldNoCapture_ = false;
};

} // namespace paw::platform
