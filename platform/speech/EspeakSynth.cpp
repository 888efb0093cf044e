/*
 * Turns text into samples through espeak-ng, which hands back its output in blocks by callback.
 * initialize must succeed first: until rate_ is positive, listVoices and synthesize return empty
 * results. synthesize sets voice and parameters, then passes a Job through the library to collect,
 * which appends each block to the caller's samples. One mutex covers both the parameters and the
 * synthesis, so two lines can't mix their settings.
 */
#include "platform/speech/EspeakSynth.hpp"

#include <espeak-ng/speak_lib.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

namespace paw::platform {

namespace {
std::mutex& lock() {
    static std::mutex m;
    return m;
}
int rate_ = 0;

// Points at locals and arguments of synthesize, so it is valid only while that call runs.
struct Job {
    std::vector<short>* samples;
    const std::function<void(size_t)>* onChunk;
    const std::function<bool()>* cancelled;
};

// The library calls this during espeak_Synth; the Job comes back through the first event's
// user_data. A null wav marks the end of synthesis and adds nothing. Returning 1 makes the library
// stop, 0 lets it go on.
int collect(short* wav, int count, espeak_EVENT* events) {
    auto* job = static_cast<Job*>(events->user_data);
    if (!job) return 0;
    if (wav && count > 0) {
        job->samples->insert(job->samples->end(), wav, wav + count);
        if (*job->onChunk) (*job->onChunk)(static_cast<size_t>(count));
    }
    return (*job->cancelled && (*job->cancelled)()) ? 1 : 0;
}

// espeak's language codes of the five cultures the game knows.
constexpr std::array<std::pair<std::string_view, std::string_view>, 7> kCultures{{{"en-us", "en-US"},
                                                                                  {"en-gb", "en-GB"},
                                                                                  {"en", "en-GB"},
                                                                                  {"fr-fr", "fr-FR"},
                                                                                  {"fr", "fr-FR"},
                                                                                  {"de", "de-DE"},
                                                                                  {"es", "es-ES"}}};
} // namespace

bool EspeakSynth::initialize() {
    std::lock_guard guard(lock());
    // A positive rate doubles as the "started" flag, so repeated calls don't start the library
    // again.
    if (rate_ > 0) return true;
    const int rate = espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, nullptr, 0);
    if (rate <= 0) {
        spdlog::error("EspeakSynth.initialize: espeak-ng did not start");
        return false;
    }
    espeak_SetSynthCallback(collect);
    rate_ = rate;
    return true;
}

int EspeakSynth::sampleRate() {
    return rate_;
}

std::vector<TtsVoice> EspeakSynth::listVoices() {
    std::lock_guard guard(lock());
    std::vector<TtsVoice> out;
    if (rate_ <= 0) return out;
    for (const espeak_VOICE** v = espeak_ListVoices(nullptr); v && *v; ++v) {
        // languages: a priority byte, then a zero-ended code; the first one names the voice's language
        const char* languages = (*v)->languages;
        if (!languages || !languages[0]) continue;
        const std::string_view code(languages + 1);
        // The match is exact: "en-us" gives "en-US", while a code outside the table, such as "it",
        // leaves the voice out.
        const auto found = std::find_if(kCultures.begin(), kCultures.end(),
                                        [&](const auto& entry) { return entry.first == code; });
        if (found != kCultures.end()) out.push_back({(*v)->name, std::string(found->second)});
    }
    return out;
}

std::vector<short> EspeakSynth::synthesize(const Request& request, const std::function<void(size_t)>& onChunk,
                                           const std::function<bool()>& cancelled) {
    std::vector<short> samples;
    std::lock_guard guard(lock());
    if (rate_ <= 0) return samples;
    if (!request.voiceName.empty()) espeak_SetVoiceByName(request.voiceName.c_str());
    // Rounded to whole words per minute: rate 1.5 gives 262.5, so 263.
    espeak_SetParameter(espeakRATE, static_cast<int>(std::lround(kWordsPerMinute * request.rate)), 0);
    // Pitch 2 gives 60; pitch 4 would give 120 and is held at 100.
    espeak_SetParameter(espeakPITCH,
                        std::clamp(static_cast<int>(std::lround(kPitchPerUnit * request.pitch)), 0, 100), 0);
    espeak_SetParameter(espeakVOLUME,
                        std::max(0, static_cast<int>(std::lround(kVolumePerUnit * request.volume))), 0);
    const std::string text = request.markup ? escapeSpeechMarkup(request.text) : request.text;
    Job job{&samples, &onChunk, &cancelled};
    const unsigned flags = espeakCHARS_UTF8 | (request.markup ? espeakSSML : 0u);
    // The size counts the closing zero. Synchronous output means every callback has run by the
    // time this returns, so the Job on the stack is enough and samples is complete, or cut short
    // if cancelled.
    espeak_Synth(text.c_str(), text.size() + 1, 0, POS_CHARACTER, 0, flags, nullptr, &job);
    return samples;
}

} // namespace paw::platform
