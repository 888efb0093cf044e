#include "app/HeadlessRunner.hpp"
#include "bench/HomeRun.hpp"

#include <benchmark/benchmark.h>

namespace {

// From the process's start of the game (the device, the world, the first scene) to the home's
// load, for a returning player: wall time per start, and game seconds played per wall second.
void BM_StartUpToTheHome(benchmark::State& state) {
    const paw::bench::ReturningPlayer player;
    double gameSeconds = 0;
    for (auto _ : state) {
        paw::app::HeadlessRunner runner(player.options(), std::nullopt);
        if (!paw::bench::playToTheHome(runner)) {
            state.SkipWithError("the home never loaded");
            break;
        }
        gameSeconds += runner.elapsed();
    }
    state.counters["game_s_per_start"] = benchmark::Counter(gameSeconds, benchmark::Counter::kAvgIterations);
    state.counters["game_s_per_wall_s"] = benchmark::Counter(gameSeconds, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_StartUpToTheHome)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
