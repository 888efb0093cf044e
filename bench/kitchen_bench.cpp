/*
 * Times one frame of the whole home while food and water are falling in its kitchen. Kitchen's
 * constructor loads the home, spawns the pieces and drops under the parents that the two logic
 * objects hold, and runs one frame, so the new objects' first frame stays out of the timing. The
 * timed loop then only steps frames: nothing is respawned, and each frame goes on from where the
 * last one left the pieces.
 */
#include "bench/HomeRun.hpp"
#include "engine/objects/Transform.hpp"
#include "engine/objects/World.hpp"
#include "game/care/kitchen/foodLogic.hpp"
#include "game/care/kitchen/waterDrinkLogic.hpp"

#include <benchmark/benchmark.h>

namespace {

constexpr int kPieces = 60, kDrops = 100;

// A returning player's home with 60 food pieces and 100 water drops falling in the kitchen.
struct Kitchen {
    paw::bench::HomeRun home;

    Kitchen() {
        if (!home.inHome) return;
        auto* bag = world().findObjectOfType<paw::foodLogic>();
        auto* jug = world().findObjectOfType<paw::waterDrinkLogic>();
        if (!bag || !jug) return;
        bag->ParentFood->gameObject().setActive(true);
        jug->ParentWater->gameObject().setActive(true);
        // A row 0.05 apart at one height: x runs from -14 to -11.05 for the 60th piece.
        for (int i = 0; i < kPieces; ++i)
            world()
                .instantiate(bag->food1Fab, bag->ParentFood.get())
                .transform()
                .setPosition({-14 + 0.05f * static_cast<float>(i), 9, 0});
        for (int i = 0; i < kDrops; ++i)
            world()
                .instantiate(jug->cupDropFab, jug->ParentWater.get())
                .transform()
                .setPosition({-12 + 0.03f * static_cast<float>(i), 10, 0});
        home.runner.frame();
    }
    paw::engine::World& world() { return home.world(); }
};

// One whole home frame with the pieces and drops alive.
void BM_KitchenFrame(benchmark::State& state) {
    Kitchen kitchen;
    if (!kitchen.home.inHome) {
        state.SkipWithError("the home never loaded");
        return;
    }
    for (auto _ : state)
        kitchen.home.runner.frame();
}
BENCHMARK(BM_KitchenFrame)->Unit(benchmark::kMicrosecond);

} // namespace
