#pragma once

#include "platform/speech/SpeechRecognizer.hpp"

namespace paw::platform {

// The recogniser of unit tests: the test says what it hears; each event reaches the listener at
// the next tick, as the real one's do.
class ScriptedSpeechRecognizer final : public SpeechRecognizer {
public:
    bool present = true;
    int starts = 0;

    bool existsOnDevice() const override { return present; }
    void startRecording(bool) override {
        recording_ = true;
        ++starts;
        post({SpeechEvent::Kind::readyForSpeech});
    }
    bool isRecording() const override { return recording_; }
    void stopIfRecording() override { recording_ = false; }
    void tick(double) override { deliver(); }

    void hear(SpeechEvent::Kind kind, std::string text = {}) {
        // A final result or an error ends the turn by itself.
        if (kind == SpeechEvent::Kind::finalResult || kind == SpeechEvent::Kind::errorDuringRecording)
            recording_ = false;
        post({kind, std::move(text)});
    }

private:
    bool recording_ = false;
};

} // namespace paw::platform
