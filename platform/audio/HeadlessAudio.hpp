#pragma once

#include "platform/audio/AudioService.hpp"

#include <optional>
#include <vector>

namespace paw::platform {

// Sound without a device: voices move on with the game's clock and the mixer keeps a history of
// what started, so tests (and the headless run) can see what would have been heard. The
// microphone hears a WAV file the test names, or silence.
class HeadlessAudio final : public AudioService {
public:
    explicit HeadlessAudio(std::filesystem::path assets);

    void tick(double seconds) override;
    std::vector<AudioPlay> history() const { return mixer().history(); }

    void setMicrophoneInput(std::filesystem::path file) { microphoneInput_ = std::move(file); }
    std::vector<std::string> microphoneDevices() const override { return {kRecordingName}; }
    void startRecording(float maxSeconds, std::string_view device) override;
    bool isRecording() const override;
    AudioClipPtr stopRecording() override;

    static constexpr const char* kRecordingName = "Microphone";

private:
    std::filesystem::path microphoneInput_;
    std::optional<double> heard_; // seconds since startRecording; empty while not recording
    double maxSeconds_ = 0;
};

} // namespace paw::platform
