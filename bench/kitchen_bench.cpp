#include "app/HeadlessRunner.hpp"
#include "bench/ReturningPlayer.hpp"
#include "engine/math/Log.hpp"
#include "engine/objects/Transform.hpp"
#include "engine/objects/World.hpp"
#include "game/care/kitchen/foodLogic.hpp"
#include "game/care/kitchen/waterDrinkLogic.hpp"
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
constexpr int kPieces = 60, kDrops = 100;

// A returning player's home with 60 food pieces and 100 water drops falling in the kitchen.
struct Kitchen {
    fs::path data = fs::temp_directory_path() / ("pawville-kitchen-bench-" + std::to_string(getpid()));
    std::unique_ptr<HeadlessRunner> runner;

    Kitchen() {
        paw::engine::setupLogging("warn");
        fs::remove_all(data);
        paw::bench::answerTheGate(data, [](paw::platform::Device&) {});
        runner = std::make_unique<HeadlessRunner>(paw::bench::headlessOptions(data), std::nullopt);
        while (!inHome() && runner->elapsed() < kGiveUpSeconds)
            runner->frame();
        if (!inHome()) return;
        auto* bag = world().findObjectOfType<paw::foodLogic>();
        auto* jug = world().findObjectOfType<paw::waterDrinkLogic>();
        if (!bag || !jug) return;
        bag->ParentFood->gameObject().setActive(true);
        jug->ParentWater->gameObject().setActive(true);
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
        runner->frame();
    }
    ~Kitchen() {
        runner.reset();
        fs::remove_all(data);
    }
    bool inHome() const { return runner->game().world().activeSceneName() == paw::sceneNames::MainActivity; }
    paw::engine::World& world() { return runner->game().world(); }
};

// One whole home frame with the pieces and drops alive.
void BM_KitchenFrame(benchmark::State& state) {
    Kitchen kitchen;
    if (!kitchen.inHome()) {
        state.SkipWithError("the home never loaded");
        return;
    }
    for (auto _ : state)
        kitchen.runner->frame();
}
BENCHMARK(BM_KitchenFrame)->Unit(benchmark::kMicrosecond);

} // namespace
