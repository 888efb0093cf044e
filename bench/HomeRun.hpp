#pragma once

#include "app/HeadlessRunner.hpp"
#include "engine/math/Log.hpp"
#include "engine/objects/World.hpp"
#include "game/core/flow/GameManager.hpp"
#include "platform/device/Device.hpp"
#include "tests/support/ReturningPlayer.hpp"
#include "tests/support/TempFolder.hpp"

#include <functional>
#include <memory>

namespace paw::bench {

// Far beyond the start-up's 8 s or so of game time: a run that never arrives stops the benchmark.
constexpr double kGiveUpSeconds = 60;

// A returning player's data folder, made as the tests make one: a first launch answers the age
// question, accepts the terms and passes the tutorial, and `prepare` writes what else the player
// has before it closes, so the next launch goes straight home. The folder goes with the object.
class ReturningPlayer {
public:
    explicit ReturningPlayer(const std::function<void(platform::Device&)>& prepare = {}) {
        engine::setupLogging("warn");
        app::HeadlessRunner first(options(), std::nullopt);
        platform::Device& device = platform::Device::instance();
        test::answerTheGate(*device.preferences, 30);
        test::passTheTutorial(*device.preferences);
        device.preferences->save();
        if (prepare) prepare(device);
    }
    // A seeded headless game on the folder.
    app::RunOptions options() const {
        app::RunOptions o;
        o.headless = true;
        o.dataDir = folder_.path();
        o.seed = 1;
        return o;
    }

private:
    test::TempFolder folder_{"bench"};
};

// Frames of the runner until the home has loaded or the run gives up; whether it loaded.
inline bool playToTheHome(app::HeadlessRunner& runner) {
    const engine::World& world = runner.game().world();
    while (world.activeSceneName() != sceneNames::MainActivity && runner.elapsed() < kGiveUpSeconds)
        runner.frame();
    return world.activeSceneName() == sceneNames::MainActivity;
}

// The player's next launch, played up to the home.
struct HomeRun {
    using Prepare = std::function<void(platform::Device&)>;
    ReturningPlayer player;
    app::HeadlessRunner runner{player.options(), std::nullopt};
    bool inHome = playToTheHome(runner);

    explicit HomeRun(const Prepare& prepare = {}) : player(prepare) {}
    engine::World& world() { return runner.game().world(); }
    // Frames for that many seconds of game time, as a room settles or a toy fills it.
    void playFor(double seconds) {
        const double until = runner.elapsed() + seconds;
        while (runner.elapsed() < until)
            runner.frame();
    }
};

} // namespace paw::bench
