#include "game/talk/TalkKeyphrases.hpp"
#include "platform/speech/EspeakSynth.hpp"
#include "platform/speech/PocketSphinxRecognizer.hpp"
#include "platform/audio/WavMicrophone.hpp"

#include <benchmark/benchmark.h>

namespace {

using paw::platform::SpeechEvent;

// Decoding speed against real time: the counter is seconds of speech heard per second of work
// (above 1, the recogniser keeps up with a live microphone).
void BM_KeyphraseDecoding(benchmark::State& state) {
    if (!paw::platform::EspeakSynth::initialize()) {
        state.SkipWithError("espeak-ng is not installed");
        return;
    }
    paw::platform::EspeakSynth::Request request;
    request.text = "the weather is nice today, good boy";
    const std::vector<short> speech = paw::platform::EspeakSynth::synthesize(request);
    std::vector<float> samples(speech.begin(), speech.end());
    for (float& s : samples)
        s /= 32768.0f;
    const paw::platform::AudioClip clip("speech", paw::platform::EspeakSynth::sampleRate(), 1, samples);
    auto recognizer = paw::platform::PocketSphinxRecognizer::create(
        paw::spokenKeyphrases(), std::make_unique<paw::platform::WavMicrophone>(clip));
    if (!recognizer) {
        state.SkipWithError("pocketsphinx-en-us is not installed");
        return;
    }
    double heard = 0;
    for (auto _ : state) {
        recognizer->startRecording(false);
        for (int frame = 0; frame < 60 * 10 && recognizer->isRecording(); ++frame) {
            recognizer->tick(1.0 / 60);
            heard += 1.0 / 60;
        }
        recognizer->stopIfRecording();
    }
    state.counters["speech_seconds_per_second"] = benchmark::Counter(heard, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_KeyphraseDecoding)->Unit(benchmark::kMillisecond);

} // namespace
