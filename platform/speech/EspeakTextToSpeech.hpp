#pragma once

#include "platform/speech/EspeakSynth.hpp"
#include "platform/speech/TextToSpeech.hpp"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>

namespace paw::platform {

class AudioService;
class AudioSource;

// espeak-ng as the one speech engine. A worker thread makes each line into a clip; the clip
// reaches the main thread through the world's action queue and plays on an audio source of the
// game's sound, so the master volume applies to the voice as to every other sound.
class EspeakTextToSpeech final : public TextToSpeech {
public:
    static constexpr std::string_view kEngine = "espeak-ng";

    explicit EspeakTextToSpeech(AudioService& audio);
    ~EspeakTextToSpeech() override;

    bool isAvailable() const override { return available_; }
    bool isSpeaking() const override;
    std::vector<std::string> engines() const override;
    void setEngine(std::string_view) override {}
    std::string currentEngine() const override { return std::string(kEngine); }
    std::vector<TtsVoice> voices() const override { return voices_; }
    std::string defaultVoiceName() const override;
    void speakNative(std::string_view text, const std::optional<TtsVoice>& voice, float rate, float pitch,
                     float volume, bool markup) override;
    void pause() override;
    void silence() override;
    void tick(double) override {}

private:
    struct Shared;
    void work();

    bool available_ = false;
    std::vector<TtsVoice> voices_;
    std::unique_ptr<AudioSource> source_;
    std::shared_ptr<Shared> shared_;
    std::thread worker_;
};

} // namespace paw::platform
