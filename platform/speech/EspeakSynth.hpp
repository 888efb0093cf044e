#pragma once

#include "platform/speech/TextToSpeech.hpp"

#include <functional>
#include <mutex>
#include <vector>

namespace paw::platform {

// libespeak-ng, synchronous: one line at a time into 16-bit mono samples. The library keeps one
// global state, so every call takes the one lock.
class EspeakSynth {
public:
    static constexpr int kWordsPerMinute = 175; // the rate at speed 1
    static constexpr float kPitchPerUnit = 30;  // espeak's 0..100 pitch per game pitch unit
    static constexpr float kVolumePerUnit = 100;

    // False when the library or its data is missing.
    static bool initialize();
    static int sampleRate();
    static std::vector<TtsVoice> listVoices();

    struct Request {
        std::string text;
        std::string voiceName; // empty: the library's default
        float rate = 1;
        float pitch = 1;
        float volume = 1;
        bool markup = false;
    };
    // `onChunk` (may be empty) hears each block as it is made; `cancelled` is asked between
    // blocks and ends the line early.
    static std::vector<short> synthesize(const Request& request,
                                         const std::function<void(size_t samples)>& onChunk = {},
                                         const std::function<bool()>& cancelled = {});
};

} // namespace paw::platform
