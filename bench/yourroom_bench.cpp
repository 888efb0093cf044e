/*
 * Fills the pet's room as full as it gets and times it twice, once for the physics step alone and
 * once for a whole game frame. Both benchmarks build their own Room, whose constructor plays the
 * game from the home into the room and sets everything out before any timing. They must check its
 * ready flag first, because the constructor gives up silently when a stage fails.
 */
#include "bench/HomeRun.hpp"
#include "engine/physics/PhysicsWorld2D.hpp"
#include "engine/objects/World.hpp"
#include "game/pet/YourRoomLogic.hpp"
#include "game/pet/hub/MainButtonsLogic.hpp"
#include "game/pet/rooms/SwitchHousesLogic.hpp"
#include "game/pet/toys/BaloonGenerator.hpp"
#include "platform/device/Device.hpp"
#include "platform/save/SaveFile.hpp"

#include <benchmark/benchmark.h>

namespace {

constexpr int kYourRoom = 5;
// A duration handed to playFor, not a count of balloons.
constexpr double kTwentyBalloons = 12;
constexpr double kRoomSetUp = 1;

// A returning player's game in their room with all eleven toys out, the ball, 20 balloons and the
// five small pets.
struct Room {
    // The pets come from the saved list written here. As a member initialiser this runs before the
    // constructor body, which starts with the home already played to.
    paw::bench::HomeRun home{[](paw::platform::Device& device) {
        device.saveFile->saveIntList("itemsSavedForPetListbordercolli", {1, 2, 3, 4, 5});
    }};

    // Set only as the constructor's last step, so an early return leaves it false.
    bool ready = false;

    Room() {
        if (!home.inHome) return;
        auto* rooms =
            world().find(paw::SwitchHousesLogic::objectName)->getComponent<paw::SwitchHousesLogic>();
        rooms->changeHouseLogic(kYourRoom, false);
        home.playFor(kRoomSetUp);
        paw::YourRoomLogic& room = *rooms->mainButtonsLogicS->yourRoomLogicS;
        // The upper bound is inclusive, and the ball's id is passed over in this loop.
        for (int toy = paw::YourRoomLogic::firstToy; toy <= 1011; ++toy)
            if (toy != paw::YourRoomLogic::ballToys) room.onItemSelectorActivateToy(toy);
        auto* maker = room.toy_9baloon->getComponentInChildren<paw::BaloonGenerator>();
        if (!maker) return;
        // No release follows, so the generator stays pressed while the next call plays on.
        maker->onGenDown();
        home.playFor(kTwentyBalloons);
        ready = true;
    }
    paw::engine::World& world() { return home.world(); }
};

// One physics step of the room alone.
void BM_YourRoomPhysicsStep(benchmark::State& state) {
    Room room;
    if (!room.ready) {
        state.SkipWithError("the room never filled");
        return;
    }
    for (auto _ : state)
        room.world().physics().step(0.02f);
}
BENCHMARK(BM_YourRoomPhysicsStep)->Unit(benchmark::kMicrosecond);

// One whole home frame in the room.
void BM_YourRoomFrame(benchmark::State& state) {
    Room room;
    if (!room.ready) {
        state.SkipWithError("the room never filled");
        return;
    }
    for (auto _ : state)
        room.home.runner.frame();
}
BENCHMARK(BM_YourRoomFrame)->Unit(benchmark::kMicrosecond);

} // namespace
