// The pet's voice: espeak-ng on a 120-character line (to its first audio and to its end), and what
// speakNow costs the main thread with the real backend synthesising behind it.
#include "platform/speech/EspeakSynth.hpp"
#include "platform/speech/EspeakTextToSpeech.hpp"
#include "platform/audio/HeadlessAudio.hpp"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

namespace {

using paw::platform::EspeakSynth;

const std::string kLine("Feel so tired, think I need a snack! Could you bring me a bone, please? Then we can "
                        "play ball in the garden all day.");

// The first callback raises the flag and the second reports it, so synthesis can stop once audio
// has begun instead of going through the whole line. The flag is reset for each iteration.
void BM_EspeakFirstAudio(benchmark::State& state) {
    // Returning here leaves before the loop, so a machine without espeak-ng reports a skipped
    // benchmark and no time.
    if (!EspeakSynth::initialize()) return state.SkipWithError("espeak-ng is not installed");
    for (auto _ : state) {
        bool first = false;
        EspeakSynth::synthesize(
            {kLine, "", 1.25f, 1.5f, 1, true}, [&](size_t) { first = true; }, [&] { return first; });
    }
}
BENCHMARK(BM_EspeakFirstAudio)->Unit(benchmark::kMillisecond);

void BM_EspeakWholeLine(benchmark::State& state) {
    if (!EspeakSynth::initialize()) return state.SkipWithError("espeak-ng is not installed");
    // With no callbacks the whole line is synthesised, and DoNotOptimize keeps the unused result
    // from being optimised away.
    for (auto _ : state)
        benchmark::DoNotOptimize(EspeakSynth::synthesize({kLine, "", 1.25f, 1.5f, 1, true}));
}
BENCHMARK(BM_EspeakWholeLine)->Unit(benchmark::kMillisecond);

void BM_SpeakNowMainThread(benchmark::State& state) {
    // The speech object is built on this audio, so it is declared after it and destroyed before
    // it.
    paw::platform::HeadlessAudio audio{std::filesystem::temp_directory_path()};
    paw::platform::EspeakTextToSpeech tts(audio);
    if (!tts.isAvailable()) return state.SkipWithError("espeak-ng is not installed");
    for (auto _ : state) {
        tts.speakNative(kLine, std::nullopt, 1.25f, 1.5f, 1, true);
        // Silencing the line happens off the clock: only speakNative is measured, and the next
        // iteration does not start on top of this line.
        state.PauseTiming();
        tts.silence();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_SpeakNowMainThread)->Unit(benchmark::kMicrosecond);

} // namespace
