/*
 * Times world ticks while one lerpingGlobal service moves a thousand objects, first with the
 * motions kept under way, then with them started and finished inside each iteration. Both
 * benchmarks build their own World, service and movers and tick once before timing, so that first
 * tick stays out of the result. Each ends by reporting the service's child count, which shows how
 * many motion objects remain.
 */
#include "engine/objects/Transform.hpp"
#include "engine/objects/World.hpp"
#include "game/core/effects/lerpingGlobal.hpp"
#include "scenes/first/EffectsPrefabs.hpp"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

using paw::lerpingGlobal;
using paw::engine::GameObject;
using paw::engine::World;

constexpr int kMotions = 1000;
constexpr float kFrame = 1.0f / 60;

lerpingGlobal& makeService(World& world) {
    auto& service = world.createObject("lerpingGlobal").addComponent<lerpingGlobal>();
    service.lerpObjectPrefab = paw::scenes::prefabs::lerpObjectFab;
    return service;
}

std::vector<GameObject*> makeMovers(World& world) {
    std::vector<GameObject*> movers;
    for (int i = 0; i < kMotions; ++i)
        movers.push_back(&world.createObject("Mover" + std::to_string(i)));
    return movers;
}

// A frame in which a thousand motions are under way: the steady cost of a busy effects service.
void BM_FrameWithThousandRunningMotions(benchmark::State& state) {
    World world;
    lerpingGlobal& service = makeService(world);
    const bool following = state.range(0) != 0;
    GameObject& target = world.createObject("Target");
    // The 1e6f length keeps motions from ending during the run: at 1/60 a tick it would take about
    // 60 million ticks.
    for (GameObject* mover : makeMovers(world)) {
        if (following)
            service.startLerpingNewObjectContinous(mover, {}, &target.transform(), 0, 0, false, 1e6f);
        else
            service.startLerpingNewObject(mover, {}, {100, 50, 0}, 0, 0, 1e6f);
    }
    world.tick(kFrame);
    for (auto _ : state) {
        // Moved in both variants, so the fixed and following runs carry the same extra work and
        // differ only in their motions.
        target.transform().translate({0.01f, 0, 0});
        world.tick(kFrame);
    }
    state.SetItemsProcessed(state.iterations() * kMotions);
    state.counters["motions"] = static_cast<double>(service.transform().childCount());
}
BENCHMARK(BM_FrameWithThousandRunningMotions)->Arg(0)->Arg(1)->ArgNames({"following"});

// A thousand motions started, stepped once to their end and removed: the cost of one motion object each.
void BM_ThousandMotionsStartedAndFinished(benchmark::State& state) {
    World world;
    lerpingGlobal& service = makeService(world);
    const std::vector<GameObject*> movers = makeMovers(world);
    world.tick(kFrame);
    for (auto _ : state) {
        // The same movers are used again in each iteration, so motions left over would pile up and
        // show in "left".
        for (GameObject* mover : movers)
            service.startLerpingNewObject(mover, {}, {3, 4, 0}, 0, 0, 0);
        world.tick(kFrame);
        world.tick(kFrame);
    }
    state.SetItemsProcessed(state.iterations() * kMotions);
    state.counters["left"] = static_cast<double>(service.transform().childCount());
}
BENCHMARK(BM_ThousandMotionsStartedAndFinished);

} // namespace
