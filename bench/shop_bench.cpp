#include "app/HeadlessRunner.hpp"
#include "bench/ReturningPlayer.hpp"
#include "engine/math/Log.hpp"
#include "engine/objects/World.hpp"
#include "game/core/flow/GameManager.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "game/shop/shelf/SelectItemsLogic.hpp"
#include "game/shop/store/StoreGeneralLogic.hpp"
#include "platform/device/Device.hpp"
#include "platform/save/PreferenceStore.hpp"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>
#include <utility>

namespace {

namespace fs = std::filesystem;
using paw::app::HeadlessRunner;

constexpr double kGiveUpSeconds = 60;
constexpr int kFood = 3;

// A returning player's game, played up to the home.
struct Home {
    fs::path data = fs::temp_directory_path() / ("pawville-shop-bench-" + std::to_string(getpid()));
    std::unique_ptr<HeadlessRunner> runner;

    Home() {
        paw::engine::setupLogging("warn");
        fs::remove_all(data);
        paw::bench::answerTheGate(data);
        runner = std::make_unique<HeadlessRunner>(paw::bench::headlessOptions(data), std::nullopt);
        while (!inHome() && runner->elapsed() < kGiveUpSeconds)
            runner->frame();
    }
    ~Home() {
        runner.reset();
        fs::remove_all(data);
    }
    bool inHome() const { return runner->game().world().activeSceneName() == paw::sceneNames::MainActivity; }
    paw::engine::World& world() { return runner->game().world(); }
    paw::SelectItemsLogic& shelf() {
        return *world().find(paw::SelectItemsLogic::objectName)->getComponent<paw::SelectItemsLogic>();
    }
};

// Opening the food shelf with every food in stock and stepping once round it.
void BM_FoodShelfBuildAndStep(benchmark::State& state) {
    Home home;
    if (!home.inHome()) {
        state.SkipWithError("the home never loaded");
        return;
    }
    for (auto [first, last] :
         {std::pair{60, 66}, std::pair{80, 86}, std::pair{100, 104}, std::pair{120, 125}})
        for (int id = first; id <= last; ++id)
            paw::ReturnInfo::itemsDictionary[id] = 3;
    paw::SelectItemsLogic& shelf = home.shelf();
    for (auto _ : state) {
        shelf.setShowSelectItemCorrect(0, kFood);
        for (int step = 0; step <= shelf.shelfSize; ++step)
            shelf.onClickUpDown(1);
        benchmark::DoNotOptimize(shelf.itemNumber);
    }
    state.counters["items"] = shelf.shelfSize;
}
BENCHMARK(BM_FoodShelfBuildAndStep)->Unit(benchmark::kMicrosecond);

// One home frame while the store shows its general page.
void BM_HomeFrameWithTheStoreOpen(benchmark::State& state) {
    Home home;
    if (!home.inHome()) {
        state.SkipWithError("the home never loaded");
        return;
    }
    home.world().find("BuyItemsGeneral")->getComponent<paw::StoreGeneralLogic>()->openStoreOnTrippleBtn();
    for (auto _ : state)
        home.runner->frame();
}
BENCHMARK(BM_HomeFrameWithTheStoreOpen)->Unit(benchmark::kMicrosecond);

} // namespace
