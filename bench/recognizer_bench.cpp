#include "game/talk/TalkKeyphrases.hpp"
#include "tests/platform/speech/SpokenSet.hpp"

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

// The whole spoken set through the game's recogniser, one turn a line: the share of phrases heard
// as themselves, the share of ordinary sentences that gave any phrase, and seconds of speech
// decoded per second of wall clock.
void BM_SpokenSetAccuracy(benchmark::State& state) {
    const std::vector<std::string> phrases = paw::spokenKeyphrases();
    const std::vector<std::string> voices(paw::test::kSpokenVoices.begin(), paw::test::kSpokenVoices.end());
    const std::vector<paw::test::SpokenLine> said = paw::test::spokenSet(phrases, voices);
    const std::vector<paw::test::SpokenLine> ordinary = paw::test::spokenSet(paw::test::ordinarySentences(), voices);
    paw::test::SetListener listener(phrases);
    if (said.empty() || !listener.ready()) {
        state.SkipWithError("espeak-ng or pocketsphinx-en-us is not installed");
        return;
    }
    double hits = 0, falseKeywords = 0, speech = 0, wall = 0;
    for (auto _ : state) {
        hits = falseKeywords = speech = 0;
        const auto start = std::chrono::steady_clock::now();
        for (const auto& line : said) {
            hits += listener.heard(*line.clip) == line.text;
            speech += line.clip->length();
        }
        for (const auto& line : ordinary) {
            falseKeywords += listener.heard(*line.clip).has_value();
            speech += line.clip->length();
        }
        wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    state.counters["phrases_heard_pct"] = 100 * hits / static_cast<double>(said.size());
    state.counters["ordinary_keyword_pct"] = 100 * falseKeywords / static_cast<double>(ordinary.size());
    state.counters["times_real_time"] = speech / wall;
}
BENCHMARK(BM_SpokenSetAccuracy)->Unit(benchmark::kSecond)->Iterations(1);

} // namespace
