#include "app/HeadlessRunner.hpp"
#include "bench/ReturningPlayer.hpp"
#include "engine/math/Log.hpp"
#include "engine/objects/World.hpp"
#include "game/core/flow/GameManager.hpp"
#include "platform/device/Device.hpp"
#include "platform/save/PreferenceStore.hpp"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using paw::app::HeadlessRunner;

// Far beyond the start-up's 8 s or so of game time: a run that never arrives stops the benchmark.
constexpr double kGiveUpSeconds = 60;

// A data folder whose player has answered the age question and accepted the terms.
fs::path returningPlayer() {
    const fs::path data = fs::temp_directory_path() / ("pawville-startup-bench-" + std::to_string(getpid()));
    fs::remove_all(data);
    paw::bench::answerTheGate(data);
    return data;
}

// From the process's start of the game (the device, the world, the first scene) to the home's
// load, for a returning player: wall time per start, and game seconds played per wall second.
void BM_StartUpToTheHome(benchmark::State& state) {
    paw::engine::setupLogging("warn");
    const fs::path data = returningPlayer();
    double gameSeconds = 0;
    for (auto _ : state) {
        HeadlessRunner runner(paw::bench::headlessOptions(data), std::nullopt);
        const paw::engine::World& world = runner.game().world();
        while (world.activeSceneName() != paw::sceneNames::MainActivity && runner.elapsed() < kGiveUpSeconds)
            runner.frame();
        if (world.activeSceneName() != paw::sceneNames::MainActivity) {
            state.SkipWithError("the home never loaded");
            break;
        }
        gameSeconds += runner.elapsed();
    }
    state.counters["game_s_per_start"] = benchmark::Counter(gameSeconds, benchmark::Counter::kAvgIterations);
    state.counters["game_s_per_wall_s"] = benchmark::Counter(gameSeconds, benchmark::Counter::kIsRate);
    fs::remove_all(data);
}
BENCHMARK(BM_StartUpToTheHome)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
