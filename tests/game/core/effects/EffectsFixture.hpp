/*
 * Runs a whole game without a display or sound device and gives effects tests short ways to build
 * scenes and observe results. Loading the first scene creates the effects service, and the helpers
 * then reach it through its singleton. Moving objects are observed through the motion components
 * under the service, and sounds through the mixer's history.
 */
#pragma once

#include "tests/support/TestGame.hpp"

#include "engine/objects/Camera.hpp"
#include "engine/objects/Time.hpp"
#include "engine/objects/Transform.hpp"
#include "engine/objects/World.hpp"
#include "game/core/effects/lerpObject.hpp"
#include "game/core/effects/lerpingGlobal.hpp"
#include "game/core/flow/GameManager.hpp"
#include "platform/audio/AudioMixer.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace paw::test {

// The game after its first scene, which makes the effects service. A test adds scenes of its own
// (a camera plus what it builds) and reads what the headless mixer started.
struct EffectsFixture : ::testing::Test {
    static constexpr double kFrame = 1.0 / 60;
    TestGame game;

    // A derived fixture that overrides this must call it before using fx(), which dereferences the
    // instance unchecked.
    void SetUp() override { game.loadScene(sceneNames::SplashyFirstAsyncB); }

    lerpingGlobal& fx() { return *lerpingGlobal::Instance(); }
    engine::World& world() { return game.world(); }

    void loadScene(std::string_view name, const std::function<void(engine::World&)>& build = {}) {
        // The builder is captured by value, so the registered scene does not depend on the
        // caller's temporary. The camera comes first, so a builder may use Camera::main().
        world().registerScene(std::string(name), [build](engine::World& w) {
            engine::GameObject& camera = w.createObject("Main Camera");
            camera.setTag(std::string(engine::Camera::mainCameraTag));
            camera.addComponent<engine::Camera>();
            if (build) build(w);
        });
        game.loadScene(name);
    }

    engine::GameObject& object(std::string_view name, engine::Vector3 at = {}) {
        engine::GameObject& o = world().createObject(std::string(name));
        o.transform().setPosition(at);
        return o;
    }

    // Looks at direct children of the service only. Ask again after stepping the game, since
    // finished motions disappear and the pointers go with them.
    std::vector<lerpObject*> motions() {
        std::vector<lerpObject*> out;
        for (engine::Transform* child : fx().transform().children())
            if (auto* m = child->getComponent<lerpObject>()) out.push_back(m);
        return out;
    }

    std::vector<platform::AudioPlay> plays(std::string_view clip) {
        std::vector<platform::AudioPlay> out;
        for (const auto& play : game.device().audio->mixer().history())
            if (play.clip == clip) out.push_back(play);
        return out;
    }

    static double now() { return engine::Time::timeAsDouble(); }
};

} // namespace paw::test
