#include "app/HeadlessRunner.hpp"
#include "bench/ReturningPlayer.hpp"
#include "engine/math/Log.hpp"
#include "engine/physics/PhysicsWorld2D.hpp"
#include "engine/objects/World.hpp"
#include "game/core/flow/GameManager.hpp"
#include "game/pet/YourRoomLogic.hpp"
#include "game/pet/hub/MainButtonsLogic.hpp"
#include "game/pet/rooms/SwitchHousesLogic.hpp"
#include "game/pet/toys/BaloonGenerator.hpp"
#include "platform/device/Device.hpp"
#include "platform/save/SaveFile.hpp"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using paw::app::HeadlessRunner;

constexpr double kGiveUpSeconds = 60;
constexpr int kYourRoom = 5;
constexpr double kTwentyBalloons = 12;

// A returning player's game in their room with all eleven toys out, the ball, 20 balloons and the
// five small pets.
struct Room {
    fs::path data = fs::temp_directory_path() / ("pawville-yourroom-bench-" + std::to_string(getpid()));
    std::unique_ptr<HeadlessRunner> runner;

    Room() {
        paw::engine::setupLogging("warn");
        fs::remove_all(data);
        paw::bench::answerTheGate(data, [&](paw::platform::Device& device) {
            device.saveFile->saveIntList("itemsSavedForPetListbordercolli", {1, 2, 3, 4, 5});
        });
        runner = std::make_unique<HeadlessRunner>(paw::bench::headlessOptions(data), std::nullopt);
        while (!inHome() && runner->elapsed() < kGiveUpSeconds)
            runner->frame();
        if (!inHome()) return;
        auto* rooms =
            world().find(paw::SwitchHousesLogic::objectName)->getComponent<paw::SwitchHousesLogic>();
        rooms->changeHouseLogic(kYourRoom, false);
        runner->frame();
        paw::YourRoomLogic& room = *rooms->mainButtonsLogicS->yourRoomLogicS;
        for (int toy = paw::YourRoomLogic::firstToy; toy <= 1011; ++toy)
            if (toy != paw::YourRoomLogic::ballToys) room.onItemSelectorActivateToy(toy);
        room.toy_9baloon->getComponentInChildren<paw::BaloonGenerator>()->onGenDown();
        const double until = runner->elapsed() + kTwentyBalloons;
        while (runner->elapsed() < until)
            runner->frame();
    }
    ~Room() {
        runner.reset();
        fs::remove_all(data);
    }
    bool inHome() const { return runner->game().world().activeSceneName() == paw::sceneNames::MainActivity; }
    paw::engine::World& world() { return runner->game().world(); }
};

// One physics step of the room alone.
void BM_YourRoomPhysicsStep(benchmark::State& state) {
    Room room;
    if (!room.inHome()) {
        state.SkipWithError("the home never loaded");
        return;
    }
    for (auto _ : state)
        room.world().physics().step(0.02f);
}
BENCHMARK(BM_YourRoomPhysicsStep)->Unit(benchmark::kMicrosecond);

// One whole home frame in the room.
void BM_YourRoomFrame(benchmark::State& state) {
    Room room;
    if (!room.inHome()) {
        state.SkipWithError("the home never loaded");
        return;
    }
    for (auto _ : state)
        room.runner->frame();
}
BENCHMARK(BM_YourRoomFrame)->Unit(benchmark::kMicrosecond);

} // namespace
