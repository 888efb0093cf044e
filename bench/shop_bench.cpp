#include "bench/HomeRun.hpp"
#include "engine/objects/World.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "game/shop/shelf/SelectItemsLogic.hpp"
#include "game/shop/store/StoreGeneralLogic.hpp"
#include "platform/device/Device.hpp"

#include <benchmark/benchmark.h>

#include <utility>

namespace {

constexpr int kFood = 3;

// A returning player's game, played up to the home.
struct Home : paw::bench::HomeRun {
    paw::SelectItemsLogic& shelf() {
        return *world().find(paw::SelectItemsLogic::objectName)->getComponent<paw::SelectItemsLogic>();
    }
};

// Opening the food shelf with every food in stock and stepping once round it.
void BM_FoodShelfBuildAndStep(benchmark::State& state) {
    Home home;
    if (!home.inHome) {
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
    if (!home.inHome) {
        state.SkipWithError("the home never loaded");
        return;
    }
    home.world().find("BuyItemsGeneral")->getComponent<paw::StoreGeneralLogic>()->openStoreOnTrippleBtn();
    for (auto _ : state)
        home.runner.frame();
}
BENCHMARK(BM_HomeFrameWithTheStoreOpen)->Unit(benchmark::kMicrosecond);

} // namespace
