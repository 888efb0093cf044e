#pragma once

#include "tests/support/TestGame.hpp"

#include "engine/animation/AnimatorControllerBuilder.hpp"
#include "engine/objects/Camera.hpp"
#include "engine/objects/GameObject.hpp"
#include "engine/objects/Input.hpp"
#include "engine/objects/Time.hpp"
#include "engine/objects/Transform.hpp"
#include "engine/objects/World.hpp"
#include "game/core/flow/GameManager.hpp"
#include "game/core/lifecycle/onLifecycleEvents.hpp"
#include "game/pet/GardenLogic.hpp"
#include "game/vehicle/Player_Wheel_Motor_V2.hpp"
#include "platform/audio/AudioMixer.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace paw::test {

inline void expectNear(engine::Vector3 actual, engine::Vector3 expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-3f) << what;
}

// A state machine that rests in "rest" and goes to a state named after each trigger it is given.
inline std::shared_ptr<const engine::AnimatorController>
triggerStates(std::initializer_list<const char*> triggers) {
    engine::AnimatorController::Builder b;
    b.state("rest", 1, true);
    for (const char* t : triggers)
        b.state(t, 1, true).transitionFromAny(t).onTrigger(t);
    return b.build();
}

// The game after its first scene (the persistent services), with a stage of the test's own: a
// main camera and what the test builds there. The pointer goes in at world points through that
// camera.
struct BehaviourFixture : ::testing::Test {
    static constexpr double kFrame = 1.0 / 60;
    static constexpr const char* stageName = "BehaviourStage";
    TestGame game;
    engine::Camera* stageCamera = nullptr;

    void SetUp() override {
        // Flags of other subsystems and of the app's lifecycle live for the whole process.
        GardenLogic::moveSprinkler = false;
        Player_Wheel_Motor_V2::jumpBool = false;
        onLifecycleEvents::isPaused = false;
        game.loadScene(sceneNames::SplashyFirstAsyncB);
    }

    engine::World& world() { return game.world(); }
    static double now() { return engine::Time::timeAsDouble(); }

    // A fresh stage; `build` runs inside the scene's build, so fields are set before awake, and the
    // frame that follows is the stage's first.
    void stage(const std::function<void(engine::World&)>& build = {}) {
        world().registerScene(stageName, [this, build](engine::World& w) {
            engine::GameObject& camera = w.createObject("Main Camera");
            camera.setTag(std::string(engine::Camera::mainCameraTag));
            stageCamera = &camera.addComponent<engine::Camera>();
            if (build) build(w);
        });
        game.loadScene(stageName);
    }
    engine::Camera& camera() { return *stageCamera; }

    engine::GameObject& object(std::string name, engine::Vector3 at = {},
                               engine::Transform* parent = nullptr) {
        engine::GameObject& o = world().createObject(std::move(name), parent);
        o.transform().setPosition(at);
        return o;
    }

    // The pointer at a screen point in pixels, then one frame.
    void pointer(engine::InputEvent::Kind kind, engine::Vector2 screen, int finger = 0) {
        engine::InputEvent e{};
        e.kind = kind;
        e.pointerId = finger;
        e.position = screen;
        world().input().push(std::move(e));
        game.frame();
    }
    engine::Vector2 screenPoint(engine::Vector2 worldPoint) {
        return camera().worldToScreenPoint(worldPoint).xy();
    }
    // The same at world points.
    void press(engine::Vector2 at) { pointer(engine::InputEvent::Kind::PointerDown, screenPoint(at)); }
    void move(engine::Vector2 at) { pointer(engine::InputEvent::Kind::PointerMove, screenPoint(at)); }
    void release(engine::Vector2 at) { pointer(engine::InputEvent::Kind::PointerUp, screenPoint(at)); }

    // Each start of that clip since the game began.
    std::vector<platform::AudioPlay> plays(std::string_view clip) {
        std::vector<platform::AudioPlay> out;
        for (const auto& play : game.device().audio->mixer().history())
            if (play.clip == clip) out.push_back(play);
        return out;
    }
};

} // namespace paw::test
