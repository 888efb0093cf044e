/*
 * Stands in for speech with a countdown: speakNative records the line and sets the time left, tick
 * runs it down, and silence clears it.
 */
#include "platform/speech/HeadlessTextToSpeech.hpp"

#include <algorithm>

namespace paw::platform {

HeadlessTextToSpeech::HeadlessTextToSpeech()
    : voices_{{"English (America)", "en-US"},
              {"English (Great Britain)", "en-GB"},
              {"French", "fr-FR"},
              {"German", "de-DE"},
              {"Spanish", "es-ES"}} {
    setEngines({"espeak-ng"});
    becomeReady();
}

void HeadlessTextToSpeech::setEngines(std::vector<std::string> engines) {
    engines_ = std::move(engines);
    // Replacing the list also resets the chosen engine to its first entry.
    engine_ = engines_.empty() ? "" : engines_.front();
}

void HeadlessTextToSpeech::speakNative(std::string_view text, const std::optional<TtsVoice>& voice,
                                       float rate, float pitch, float volume, bool /*markup*/) {
    if (!available_ || isMuted()) return;
    spoken_.push_back({std::string(text), voice, rate, pitch, volume});
    // Ten bytes of text take 0.9 seconds at rate 1 and 0.45 at rate 2. The 0.1 floor prevents
    // division by zero. A new line replaces the time left.
    remaining_ =
        (kStartSeconds + kSecondsPerCharacter * static_cast<double>(text.size())) / std::max(rate, 0.1f);
}

void HeadlessTextToSpeech::tick(double seconds) {
    remaining_ = std::max(0.0, remaining_ - seconds);
}

} // namespace paw::platform
