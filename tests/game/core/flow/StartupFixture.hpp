#pragma once

#include "tests/support/TestGame.hpp"

#include "engine/objects/Time.hpp"
#include "engine/objects/World.hpp"
#include "game/core/flow/GameManager.hpp"
#include "game/core/flow/splashyLogicNew.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "platform/cloud/Cloud.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace paw::test {

// The game from its first scene on, with a log of every scene load and its game time. Scenes
// that the build does not have yet are stand-ins that a test registers.
struct StartupFixture : ::testing::Test {
    static constexpr double kFrame = 1.0 / 60;
    // Frame rounding at each end of a measured stretch.
    static constexpr double kSlack = 2.5 * kFrame;
    using Status = platform::Cloud::Status;

    TestGame game;
    std::vector<std::pair<std::string, double>> loads;

    void SetUp() override {
        engine::GameObject& probe = game.world().createObject("SceneProbe");
        game.world().dontDestroyOnLoad(probe);
        game.world().sceneLoaded.connect(
            probe, [this](const std::string& scene) { loads.emplace_back(scene, now()); });
    }

    static double now() { return engine::Time::timeAsDouble(); }
    engine::World& world() { return game.world(); }
    GameManager& manager() { return *GameManager::Instance(); }
    splashyLogicNew* splash() { return world().findObjectOfType<splashyLogicNew>(); }
    engine::GameObject& overlay() { return *manager().Loading_NOFF; }

    // The first scene, with the cloud's start-up answer given at once (or not at all).
    void boot(std::optional<Status> cloud = Status::Available) {
        game.loadScene(sceneNames::SplashyFirstAsyncB);
        if (cloud) game.cloud().answerStartup(*cloud);
    }

    // Frames until `done` holds; the game time then, or a failure after `limit` seconds.
    double runUntil(const std::function<bool()>& done, double limit = 60) {
        const double end = now() + limit;
        while (!done()) {
            if (now() > end) {
                ADD_FAILURE() << "StartupFixture.runUntil: not reached within " << limit << " s";
                return now();
            }
            game.frame();
        }
        return now();
    }

    int loadsOf(std::string_view scene) const {
        int n = 0;
        for (const auto& [name, at] : loads)
            n += name == scene;
        return n;
    }
    double lastLoadOf(std::string_view scene) const {
        for (auto it = loads.rbegin(); it != loads.rend(); ++it)
            if (it->first == scene) return it->second;
        ADD_FAILURE() << "StartupFixture.lastLoadOf: '" << scene << "' never loaded";
        return 0;
    }
    bool inScene(std::string_view scene) { return world().activeSceneName() == scene; }

    // The first video frame of the splash: its time.
    double firstVideoFrame() {
        return runUntil([this] { return splash() && splash()->videoIsPrepared; });
    }

    // Until the scene has loaded and the overlay has played out: a change asked for before
    // that is dropped.
    void landIn(std::string_view scene) {
        runUntil([&] { return inScene(scene) && !overlay().activeSelf(); }, 20);
    }

    // A returning player's start, up to the home with the overlay gone.
    void reachHome(int age = 17) {
        game.setReturningPlayer(age);
        boot();
        landIn(sceneNames::MainActivity);
    }

    // Empty stand-ins for scenes the build does not have yet.
    void standInScenes(std::initializer_list<std::string_view> names) {
        for (std::string_view name : names)
            world().registerScene(std::string(name), [](engine::World&) {});
    }

    void goAndLand(int sceneId, std::string_view scene) {
        manager().goToScene(sceneId);
        landIn(scene);
    }
};

} // namespace paw::test
