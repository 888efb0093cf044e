#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace paw::platform {

// A voice of a speech engine: its name and its culture, such as "en-US".
struct TtsVoice {
    std::string name;
    std::string culture;
    bool operator==(const TtsVoice&) const = default;
};

// The device's text-to-speech: engines, voices by culture or name, speaking with a voice, a rate,
// a pitch and a volume (each 1 for the voice's normal), silence and mute. Speaking happens in the
// background; the caller only asks whether it still speaks.
class TextToSpeech {
public:
    virtual ~TextToSpeech() = default;

    virtual bool isAvailable() const = 0;
    virtual bool isSpeaking() const = 0;
    virtual std::vector<std::string> engines() const = 0;
    virtual void setEngine(std::string_view name) = 0;
    virtual std::string currentEngine() const = 0;
    virtual std::vector<TtsVoice> voices() const = 0;
    virtual std::string defaultVoiceName() const = 0;
    // With `markup` the text may hold speech markup; the player's own text inside it is escaped
    // by the backend, so it is always read out, never obeyed.
    virtual void speakNative(std::string_view text, const std::optional<TtsVoice>& voice, float rate,
                             float pitch, float volume, bool markup) = 0;
    virtual void pause() = 0;
    virtual void silence() = 0;
    // Called once a frame on the main thread with the frame's time.
    virtual void tick(double seconds) = 0;

    void mute() {
        muted_ = true;
        silence();
    }
    void unmute() { muted_ = false; }
    bool isMuted() const { return muted_; }

    std::vector<std::string> cultures() const;
    bool isVoiceForCultureAvailable(std::string_view culture) const;
    // The index-th voice of the culture; without one, the first whose culture starts with
    // `fallback`. `exact` compares whole cultures, otherwise a prefix of the culture is enough.
    std::optional<TtsVoice> voiceForCulture(std::string_view culture, size_t index = 0,
                                            std::string_view fallback = "en", bool exact = true) const;
    std::optional<TtsVoice> voiceForName(std::string_view name, bool exact = false) const;
    bool isVoiceForNameAvailable(std::string_view name, bool exact = false) const {
        return voiceForName(name, exact).has_value();
    }

    // Runs `action` once the service is ready to speak (at once when it is).
    void whenReady(std::function<void()> action);

protected:
    // Backends call this (on the main thread) once they are ready.
    void becomeReady();

private:
    bool muted_ = false;
    bool ready_ = false;
    std::vector<std::function<void()>> waiting_;
};

// Speech markup around text that must be read as it is: the characters markup gives a meaning to
// become entities.
std::string escapeSpeechMarkup(std::string_view text);

} // namespace paw::platform
