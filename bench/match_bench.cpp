#include "engine/math/Random.hpp"
#include "game/minigames/match/kit/MatchBoard.hpp"
#include "game/minigames/match/kit/MatchLevels.hpp"

#include <benchmark/benchmark.h>

namespace {

using paw::MatchBoard;

MatchBoard largestBoard() {
    const paw::MatchLevel level = paw::matchLevel(paw::kMatchLevelCount);
    return MatchBoard(level.width, level.height, level.kinds);
}

// Drawing the largest board: the no-line rule, the move check and a reshuffle when stuck.
void BM_FillTheLargestBoard(benchmark::State& state) {
    paw::engine::Random::seed(1);
    for (auto _ : state) {
        MatchBoard board = largestBoard();
        benchmark::DoNotOptimize(board.reshuffleIfStuck());
    }
}
BENCHMARK(BM_FillTheLargestBoard)->Unit(benchmark::kMicrosecond);

// Every line on the board and the first move, as after each swap.
void BM_FullMatchSearch(benchmark::State& state) {
    paw::engine::Random::seed(2);
    const MatchBoard board = largestBoard();
    for (auto _ : state) {
        benchmark::DoNotOptimize(board.findMatches());
        benchmark::DoNotOptimize(board.findMove());
    }
}
BENCHMARK(BM_FullMatchSearch)->Unit(benchmark::kMicrosecond);

// A swap that sets off a cascade of at least four steps, replayed from the same seed each time.
void BM_LongSeededCascade(benchmark::State& state) {
    for (uint64_t seed = 1; seed < 10'000; ++seed) {
        paw::engine::Random::seed(seed);
        const MatchBoard start = largestBoard();
        const auto move = start.findMove();
        MatchBoard trial = start;
        trial.swap(move->first, move->second);
        paw::engine::Random::seed(seed);
        if (trial.settle().size() < 4) continue;
        for (auto _ : state) {
            MatchBoard board = start;
            board.swap(move->first, move->second);
            paw::engine::Random::seed(seed);
            benchmark::DoNotOptimize(board.settle());
        }
        return;
    }
    state.SkipWithError("no seed gave a long cascade");
}
BENCHMARK(BM_LongSeededCascade)->Unit(benchmark::kMicrosecond);

} // namespace
