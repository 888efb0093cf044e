#include "app/HeadlessRunner.hpp"
#include "bench/ReturningPlayer.hpp"
#include "engine/objects/GameObject.hpp"
#include "engine/math/Log.hpp"
#include "engine/objects/Transform.hpp"
#include "engine/objects/World.hpp"
#include "game/care/bathroom/bathroomLogic.hpp"
#include "game/care/bathroom/moveShower.hpp"
#include "game/care/bathroom/moveSponge.hpp"
#include "game/core/flow/GameManager.hpp"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using paw::app::HeadlessRunner;

constexpr double kGiveUpSeconds = 60;
// The foam a bath leaves for the shower, and the drops of the bursts alive at once (four a burst,
// a burst every 0.15 s, each drop 2 s).
constexpr int kBubbles = 61, kDrops = 56;

// A returning player's home in the rinse: the shower head in, 61 bubbles on the pet, the drops falling.
struct Rinse {
    fs::path data = fs::temp_directory_path() / ("pawville-bathroom-bench-" + std::to_string(getpid()));
    std::unique_ptr<HeadlessRunner> runner;

    Rinse() {
        paw::engine::setupLogging("warn");
        fs::remove_all(data);
        paw::bench::answerTheGate(data, [](paw::platform::Device&) {});
        runner = std::make_unique<HeadlessRunner>(paw::bench::headlessOptions(data), std::nullopt);
        while (!inHome() && runner->elapsed() < kGiveUpSeconds)
            runner->frame();
        if (!inHome()) return;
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
        runner->frame();
    }
    ~Rinse() {
        runner.reset();
        fs::remove_all(data);
    }
    bool inHome() const { return runner->game().world().activeSceneName() == paw::sceneNames::MainActivity; }
    paw::engine::World& world() { return runner->game().world(); }
};

// One whole home frame of the rinse.
void BM_BathroomRinseFrame(benchmark::State& state) {
    Rinse rinse;
    if (!rinse.inHome()) {
        state.SkipWithError("the home never loaded");
        return;
    }
    for (auto _ : state)
        rinse.runner->frame();
}
BENCHMARK(BM_BathroomRinseFrame)->Unit(benchmark::kMicrosecond);

} // namespace
