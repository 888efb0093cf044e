#include "bench/HomeRun.hpp"
#include "engine/objects/GameObject.hpp"
#include "game/core/lifecycle/DayKeys.hpp"
#include "game/pet/rooms/CancelMiniGames.hpp"
#include "platform/save/SaveFile.hpp"

#include <benchmark/benchmark.h>

namespace {

constexpr double kBeltFills = 60; // seconds of spawns

// A returning player's home, with the crane game running over it and its belt full when asked.
struct CraneHome {
    paw::bench::HomeRun home;

    explicit CraneHome(bool crane) {
        if (!home.inHome || !crane) return;
        paw::platform::Device::instance().saveFile->saveInt(paw::keys::clawGamePlay, 1);
        paw::engine::GameObject* games = home.world().find(paw::CancelMiniGames::objectName);
        auto* stopper = games ? games->getComponent<paw::CancelMiniGames>() : nullptr;
        if (!stopper) return;
        stopper->CraneGameMainSceneStart();
        home.playFor(kBeltFills);
        running = stopper->isCraneGameRunning();
    }
    bool running = false;
};

void frames(benchmark::State& state, bool crane) {
    CraneHome scene(crane);
    if (!scene.home.inHome || scene.running != crane) {
        state.SkipWithError(scene.home.inHome ? "the crane game did not start" : "the home never loaded");
        return;
    }
    for (auto _ : state)
        scene.home.runner.frame();
}

// One whole home frame; the same with the crane game over it: the goal is within 1.5 times.
void BM_HomeFrame(benchmark::State& state) {
    frames(state, false);
}
void BM_HomeFrameWithTheCrane(benchmark::State& state) {
    frames(state, true);
}
BENCHMARK(BM_HomeFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HomeFrameWithTheCrane)->Unit(benchmark::kMicrosecond);

} // namespace
