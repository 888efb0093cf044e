#include "bench/HomeRun.hpp"
#include "engine/objects/GameObject.hpp"
#include "engine/objects/Transform.hpp"
#include "engine/objects/World.hpp"
#include "game/care/bathroom/bathroomLogic.hpp"
#include "game/care/bathroom/moveShower.hpp"
#include "game/care/bathroom/moveSponge.hpp"

#include <benchmark/benchmark.h>

namespace {

// The foam a bath leaves for the shower, and the drops of the bursts alive at once (four a burst,
// a burst every 0.15 s, each drop 2 s).
constexpr int kBubbles = 61, kDrops = 56;

// A returning player's home in the rinse: the shower head in, 61 bubbles on the pet, the drops falling.
struct Rinse {
    paw::bench::HomeRun home;

    Rinse() {
        if (!home.inHome) return;
        auto* bathroom = world().findObjectOfType<paw::bathroomLogic>();
        paw::moveSponge* sponge = bathroom ? bathroom->moveSpongeS.get() : nullptr;
        if (!sponge) return;
        sponge->bubbleParent->gameObject().setActive(true);
        for (int i = 0; i < kBubbles; ++i)
            world()
                .instantiate(sponge->bubbleFab, sponge->bubbleParent.get())
                .transform()
                .setPosition({-15 + 0.1f * static_cast<float>(i), 6 + 0.02f * static_cast<float>(i % 7), 0});
        sponge->showerHead->setActive(true);
        auto* shower = sponge->showerHead->getComponent<paw::moveShower>();
        shower->reserShowerGame();
        for (int i = 0; i < kDrops; ++i)
            world()
                .instantiate(shower->dropFab, nullptr)
                .transform()
                .setPosition({-14 + 0.1f * static_cast<float>(i), 9 + 0.05f * static_cast<float>(i % 5), 0});
        home.runner.frame();
    }
    paw::engine::World& world() { return home.world(); }
};

// One whole home frame of the rinse.
void BM_BathroomRinseFrame(benchmark::State& state) {
    Rinse rinse;
    if (!rinse.home.inHome) {
        state.SkipWithError("the home never loaded");
        return;
    }
    for (auto _ : state)
        rinse.home.runner.frame();
}
BENCHMARK(BM_BathroomRinseFrame)->Unit(benchmark::kMicrosecond);

} // namespace
