#pragma once

#include "platform/speech/TextToSpeech.hpp"

#include <vector>

namespace paw::platform {

// Records every line it is asked to speak and "speaks" it for a time that grows with its length,
// on the game's clock. Engines and voices are settable; it is ready at once.
class HeadlessTextToSpeech : public TextToSpeech {
public:
    struct Line {
        std::string text;
        std::optional<TtsVoice> voice;
        float rate = 1;
        float pitch = 1;
        float volume = 1;
    };
    // Seconds a line speaks: a fixed start plus a time per character, divided by the rate.
    static constexpr double kStartSeconds = 0.3;
    static constexpr double kSecondsPerCharacter = 0.06;

    HeadlessTextToSpeech();

    bool isAvailable() const override { return available_; }
    bool isSpeaking() const override { return remaining_ > 0; }
    std::vector<std::string> engines() const override { return engines_; }
    void setEngine(std::string_view name) override { engine_ = name; }
    std::string currentEngine() const override { return engine_; }
    std::vector<TtsVoice> voices() const override { return voices_; }
    std::string defaultVoiceName() const override { return voices_.empty() ? "" : voices_.front().name; }
    void speakNative(std::string_view text, const std::optional<TtsVoice>& voice, float rate, float pitch,
                     float volume, bool markup) override;
    void pause() override {}
    void silence() override { remaining_ = 0; }
    void tick(double seconds) override;

    void setAvailable(bool available) { available_ = available; }
    void setEngines(std::vector<std::string> engines);
    void setVoices(std::vector<TtsVoice> voices) { voices_ = std::move(voices); }
    const std::vector<Line>& spoken() const { return spoken_; }

private:
    bool available_ = true;
    std::vector<std::string> engines_;
    std::string engine_;
    std::vector<TtsVoice> voices_;
    std::vector<Line> spoken_;
    double remaining_ = 0;
};

} // namespace paw::platform
