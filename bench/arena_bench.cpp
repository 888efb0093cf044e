#include "bench/HomeRun.hpp"
#include "engine/objects/Transform.hpp"
#include "game/arena/GameLogicMultiplayer.hpp"
#include "game/arena/RockMoveFab.hpp"

#include <benchmark/benchmark.h>

namespace {

using namespace paw;

// The food cap of the widest level.
constexpr int kFoodCap = 50;
constexpr double kLanding = 15;

// A returning player's round in the arena, the ball landed.
struct ArenaRound {
    bench::HomeRun home;
    GameLogicMultiplayer* round = nullptr;

    bool start() {
        if (!home.inHome) return false;
        GameManager::Instance()->goToQuibboFromMain();
        home.playFor(3);
        round = GameLogicMultiplayer::Instance();
        if (!round) return false;
        round->playGameBtn();
        home.playFor(kLanding);
        return true;
    }
    // Nothing falls: only the ball and the level.
    void empty() {
        round->cancelInvoke();
        round->stopAllSequences();
        for (std::string_view tag : {"foodDrop", "Rock", "Gas", "coins"})
            for (engine::GameObject* o : home.world().findAllWithTag(tag))
                home.world().destroy(*o);
        home.playFor(0.1);
    }
    bool megaRockFalling() {
        for (engine::GameObject* o : home.world().findAllWithTag("Gas"))
            if (o->getComponent<RockMoveFab>()) return true;
        return false;
    }
    // The food up to the cap, and a wave with a mega rock whenever the last one has gone.
    void load() {
        round->maxAmountOfFoodCalc = kFoodCap;
        while (static_cast<int>(round->foodHolder->transform().childCount()) < kFoodCap)
            round->generateRandomFood();
        if (megaRockFalling()) return;
        const int chance = round->megaRockChance;
        round->megaRockChance = round->megaRockChanceMax; // every draw gives one
        round->generateRandomNonEdibleWave();
        round->megaRockChance = chance;
    }
};

void BM_ArenaRoundFrameEmpty(benchmark::State& state) {
    ArenaRound arena;
    if (!arena.start()) {
        state.SkipWithError("the round never started");
        return;
    }
    arena.empty();
    for (auto _ : state)
        arena.home.runner.frame();
}
BENCHMARK(BM_ArenaRoundFrameEmpty)->Unit(benchmark::kMicrosecond);

// The same arena at the food cap, a rock wave and a mega rock coming down and rolling.
void BM_ArenaRoundFrameFull(benchmark::State& state) {
    ArenaRound arena;
    if (!arena.start()) {
        state.SkipWithError("the round never started");
        return;
    }
    arena.empty();
    int waves = 0;
    for (auto _ : state) {
        if (!arena.megaRockFalling()) {
            state.PauseTiming();
            arena.load();
            ++waves;
            state.ResumeTiming();
        }
        arena.home.runner.frame();
    }
    state.counters["food"] = static_cast<double>(arena.round->foodHolder->transform().childCount());
    state.counters["waves"] = waves;
}
BENCHMARK(BM_ArenaRoundFrameFull)->Unit(benchmark::kMicrosecond);

} // namespace
