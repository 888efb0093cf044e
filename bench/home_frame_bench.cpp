#include "bench/HomeRun.hpp"
#include "engine/objects/Transform.hpp"
#include "game/rewards/sponsorshipLogic.hpp"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

using paw::engine::GameObject;
using paw::engine::World;

constexpr float kFrame = 1.0f / 60;

int countObjects(const World& world, bool activeOnly) {
    int n = 0;
    world.forEachObject([&](GameObject& o) { n += !activeOnly || o.activeInHierarchy(); });
    return n;
}

// The engine's frame (no painting) in a returning player's home, with the thousands of inactive
// objects the home keeps for its windows and rooms, or with its hidden windows gone: what is
// inactive should cost next to nothing.
void homeFrame(benchmark::State& state, bool dropInactive) {
    paw::bench::HomeRun home;
    if (!home.inHome) {
        state.SkipWithError("the home never loaded");
        return;
    }
    home.playFor(2);
    World& world = home.world();
    if (dropInactive) {
        // The hidden windows go (the home names them "_NOFF"); other sleeping objects stay, as a
        // running component may switch one on in its update (the pet's touch cover does), and so
        // does the sponsor's visit, which the random events ask about every frame.
        std::vector<GameObject*> sleeping;
        world.forEachObject([&](GameObject& o) {
            const GameObject* parent = o.parent();
            if (!o.activeInHierarchy() && (!parent || parent->activeInHierarchy()) &&
                o.name().ends_with("_NOFF") && !o.getComponentInChildren<paw::sponsorshipLogic>(true))
                sleeping.push_back(&o);
        });
        for (GameObject* o : sleeping)
            world.destroy(*o);
        world.tick(kFrame);
    }
    for (auto _ : state)
        world.tick(kFrame);
    state.counters["objects"] = countObjects(world, false);
    state.counters["active"] = countObjects(world, true);
}

void BM_HomeEngineFrame(benchmark::State& state) {
    homeFrame(state, false);
}
void BM_HomeEngineFrameActiveOnly(benchmark::State& state) {
    homeFrame(state, true);
}
BENCHMARK(BM_HomeEngineFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HomeEngineFrameActiveOnly)->Unit(benchmark::kMicrosecond);

} // namespace
