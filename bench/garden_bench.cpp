#include "bench/HomeRun.hpp"
#include "engine/objects/World.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "game/pet/rooms/SwitchHousesLogic.hpp"
#include "platform/device/Device.hpp"
#include "platform/save/SaveFile.hpp"

#include <benchmark/benchmark.h>

namespace {

using paw::ReturnInfo;

constexpr int kGarden = 7;
constexpr double kRoomSetUp = 1;

// A returning gardener's game, played up to the home, with a garden of the given size.
paw::bench::HomeRun::Prepare garden(int flowers, int butterflies) {
    return [=](paw::platform::Device& device) {
        ReturnInfo::FloatArrayList list;
        for (int i = 0; i < flowers; ++i)
            list.push_back({static_cast<float>(i), 300.0f + static_cast<float>(i % 12),
                            -4.5f + 0.09f * static_cast<float>(i % 100), -1,
                            1.0f + static_cast<float>(i % 12), 1});
        device.saveFile->saveFloatArrayList("flowerList", list);
        ReturnInfo::FloatArrayList buts;
        for (int i = 0; i < butterflies; ++i)
            buts.push_back({static_cast<float>(i), 400.0f + static_cast<float>(i % 12), 1});
        device.saveFile->saveFloatArrayList("butsList", buts);
        device.saveFile->saveInt("firstHarvest", 1);
    };
}

// Saving one moved flower of a 300-flower garden: the whole list is written.
void BM_SaveOneFlowerChange(benchmark::State& state) {
    paw::bench::HomeRun home(garden(300, 0));
    if (!home.inHome) {
        state.SkipWithError("the home never loaded");
        return;
    }
    float x = 0;
    for (auto _ : state) {
        x = x > 4 ? -4 : x + 0.01f;
        ReturnInfo::modifyFlowerInList(150, 305, x, -1, 2, 1);
    }
}
BENCHMARK(BM_SaveOneFlowerChange)->Unit(benchmark::kMicrosecond);

// One home frame in the garden with 100 planted flowers and 50 butterflies flying.
void BM_GardenFrame(benchmark::State& state) {
    paw::bench::HomeRun home(garden(100, 50));
    if (!home.inHome) {
        state.SkipWithError("the home never loaded");
        return;
    }
    auto* rooms =
        home.world().find(paw::SwitchHousesLogic::objectName)->getComponent<paw::SwitchHousesLogic>();
    rooms->changeHouseLogic(kGarden, false);
    home.playFor(kRoomSetUp);
    for (auto _ : state)
        home.runner.frame();
}
BENCHMARK(BM_GardenFrame)->Unit(benchmark::kMicrosecond);

} // namespace
