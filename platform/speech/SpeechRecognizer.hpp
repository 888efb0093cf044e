#pragma once

#include <deque>
#include <functional>
#include <string>
#include <string_view>

namespace paw::platform {

enum class SpeechAuthorization { authorized, denied, notDetermined, restricted };

// One thing the recogniser tells its listener.
struct SpeechEvent {
    enum class Kind {
        authorizationFetched,
        availabilityChanged,
        partialResult, // the whole hypothesis so far
        finalResult,   // the hypothesis at the end of the turn
        errorDuringRecording,
        errorOnStart,
        readyForSpeech,
        endOfSpeech, // the speaker fell silent
    };
    Kind kind;
    std::string text = {};
    bool available = false;
    SpeechAuthorization status = SpeechAuthorization::authorized;
};

// The device's speech recogniser: one listening turn at a time, in a language given as a locale
// ("en-US"). Its events reach the listener from tick, on the main thread.
class SpeechRecognizer {
public:
    using Listener = std::function<void(const SpeechEvent&)>;
    virtual ~SpeechRecognizer() = default;

    // False where no recogniser serves the device (or its language).
    virtual bool existsOnDevice() const = 0;
    virtual void requestAccess() {
        post({SpeechEvent::Kind::authorizationFetched, {}, false, authorizationStatus()});
    }
    virtual SpeechAuthorization authorizationStatus() const { return SpeechAuthorization::authorized; }
    virtual void setDetectionLanguage(std::string_view locale) { locale_ = locale; }
    const std::string& detectionLanguage() const { return locale_; }
    virtual void startRecording(bool partialResults) = 0;
    virtual bool isRecording() const = 0;
    virtual void stopIfRecording() = 0;

    // Called once a frame on the main thread with the frame's time: moves the turn on and hands
    // out what it heard.
    virtual void tick(double seconds) = 0;

    void setListener(Listener listener) { listener_ = std::move(listener); }

protected:
    void post(SpeechEvent event) { pending_.push_back(std::move(event)); }
    void deliver() {
        while (!pending_.empty()) {
            SpeechEvent event = std::move(pending_.front());
            pending_.pop_front();
            if (listener_) listener_(event);
        }
    }

private:
    std::string locale_;
    Listener listener_;
    std::deque<SpeechEvent> pending_;
};

} // namespace paw::platform
