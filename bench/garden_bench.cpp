#include "app/HeadlessRunner.hpp"
#include "bench/ReturningPlayer.hpp"
#include "engine/math/Log.hpp"
#include "engine/objects/World.hpp"
#include "game/core/flow/GameManager.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "game/pet/rooms/SwitchHousesLogic.hpp"
#include "platform/device/Device.hpp"
#include "platform/save/PreferenceStore.hpp"
#include "platform/save/SaveFile.hpp"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using paw::ReturnInfo;
using paw::app::HeadlessRunner;

constexpr double kGiveUpSeconds = 60;
constexpr int kGarden = 7;
constexpr double kRoomSetUp = 1;

// A returning gardener's game, played up to the home, with a garden of the given size.
struct Home {
    fs::path data = fs::temp_directory_path() / ("pawville-garden-bench-" + std::to_string(getpid()));
    std::unique_ptr<HeadlessRunner> runner;

    Home(int flowers, int butterflies) {
        paw::engine::setupLogging("warn");
        fs::remove_all(data);
        paw::bench::answerTheGate(data, [&](paw::platform::Device& device) {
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
        });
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
};

// Saving one moved flower of a 300-flower garden: the whole list is written.
void BM_SaveOneFlowerChange(benchmark::State& state) {
    Home home(300, 0);
    if (!home.inHome()) {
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
    Home home(100, 50);
    if (!home.inHome()) {
        state.SkipWithError("the home never loaded");
        return;
    }
    auto* rooms =
        home.world().find(paw::SwitchHousesLogic::objectName)->getComponent<paw::SwitchHousesLogic>();
    rooms->changeHouseLogic(kGarden, false);
    const double until = home.runner->elapsed() + kRoomSetUp;
    while (home.runner->elapsed() < until)
        home.runner->frame();
    for (auto _ : state)
        home.runner->frame();
}
BENCHMARK(BM_GardenFrame)->Unit(benchmark::kMicrosecond);

} // namespace
