#include "bench/HomeRun.hpp"
#include "engine/objects/Transform.hpp"
#include "game/core/hub/BetweenScenesSave.hpp"
#include "game/vehicle/CameraController1.hpp"
#include "game/vehicle/GasButtonScript.hpp"
#include "game/vehicle/end/EndLogic.hpp"
#include "scenes/vehicle/Course.hpp"
#include "scenes/vehicle/WalkGameLevel.hpp"
#include "tests/support/GasOnTheGround.hpp"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

using namespace paw;

constexpr std::string_view kBareCourse = "WalkGameBareCourse";
// The first level's start mode that skips its movie and tutorial.
constexpr int kPlayMode = 3;
// A run restarts before the finish, so every frame measured is one of driving.
constexpr float kRestartAt = 190;
constexpr double kSettle = 0.5;

// A returning player's game from the home into a vehicle level, driving on the rider's pedals.
struct LevelDrive {
    bench::HomeRun home;
    std::string scene;
    std::unique_ptr<test::GasOnTheGround> pedals;

    explicit LevelDrive(std::string level) : scene(std::move(level)) {
        static const scenes::vehicle::Course bare = scenes::vehicle::courseOfLevel1().withoutCreatures();
        home.world().registerScene(std::string(kBareCourse), [](engine::World& world) {
            scenes::vehicle::buildWalkGameLevel(world, bare);
        });
    }
    bool start() {
        pedals.reset();
        // Straight into play: the first level's movie and tutorial are not what is timed.
        BetweenScenesSave::Instance()->startMorT = kPlayMode;
        home.world().loadScene(scene);
        home.playFor(kSettle);
        engine::GameObject* gas = home.world().find("GasPedal");
        if (!gas) return false;
        pedals = std::make_unique<test::GasOnTheGround>(*gas->getComponent<GasButtonScript>());
        // The vehicle stands at the start, which may be a hair behind x 0.
        return vehicle() != nullptr;
    }
    engine::GameObject* vehicle() {
        engine::GameObject* camera = home.world().find(CameraController1::objectName);
        return camera ? camera->getComponent<CameraController1>()->getCorrectActiveVehicleWithLevel()
                      : nullptr;
    }
    float vehicleX() { return vehicle()->transform().position().x; }
};

void driveFrames(benchmark::State& state, std::string scene) {
    LevelDrive drive(std::move(scene));
    if (!drive.home.inHome || !drive.start()) {
        state.SkipWithError("the level never loaded");
        return;
    }
    int runs = 1;
    for (auto _ : state) {
        if (drive.vehicleX() > kRestartAt || EndLogic::hasRechedEnd) {
            state.PauseTiming();
            drive.start();
            ++runs;
            state.ResumeTiming();
        }
        drive.pedals->beforeFrame();
        drive.home.runner.frame();
    }
    // The frames are spread over whole runs of the course.
    state.counters["runs"] = runs;
}

// A frame of level 1 driving through its creatures and obstacles.
void BM_LevelOneFrame(benchmark::State& state) {
    driveFrames(state, std::string(sceneNames::WalkGameLevel) + "1");
}
BENCHMARK(BM_LevelOneFrame)->Unit(benchmark::kMicrosecond);

// The same course with only its ground and pickups: the baseline.
void BM_BareCourseFrame(benchmark::State& state) {
    driveFrames(state, std::string(kBareCourse));
}
BENCHMARK(BM_BareCourseFrame)->Unit(benchmark::kMicrosecond);

} // namespace
