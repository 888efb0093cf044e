/*
 * Sets up the stage on which the walk tests run: a returning player, a scene with the walk's
 * controller, and helpers to feed it steps and read its results. SetUp only registers the scene;
 * walk and hooks stay null until enterWalk loads it and buildWalk runs. A test can then drive the
 * walk by tick(), by a recording through the device's motion, or by moving its clock with
 * walkedSoFar.
 */
#pragma once

#include "tests/game/core/flow/StartupFixture.hpp"

#include "engine/objects/GameObject.hpp"
#include "engine/objects/Input.hpp"
#include "engine/objects/Transform.hpp"
#include "engine/physics/CircleCollider2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/ui/Text.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "game/core/layout/OrientationChange.hpp"
#include "game/vehicle/RealWalkLogic.hpp"
#include "game/vehicle/iterateInstanceWalked.hpp"
#include "game/vehicle/walk/coinOnTouchWalkR.hpp"
#include "platform/device/Device.hpp"
#include "platform/device/StepRecording.hpp"

#include <filesystem>
#include <string>
#include <string_view>

namespace paw::test {

// A returning player who came from the home to a stage holding the walk's controller with its
// pickup parents, texts and way home.
struct WalkFixture : StartupFixture {
    static constexpr std::string_view stage = "WalkStage";
    RealWalkLogic* walk = nullptr;
    iterateInstanceWalked* hooks = nullptr;

    void SetUp() override {
        StartupFixture::SetUp();
        reachHome();
        // The builder runs when the scene is loaded, and walk and hooks then point into that
        // scene.
        world().registerScene(std::string(stage), [this](engine::World&) { buildWalk(); });
    }

    // A pickup falling from the top, tagged as the walk's coins or XP.
    static engine::Prefab pickup(std::string_view tag, float gravity = 1) {
        // The tag is copied into a string that the prefab owns, because the prefab is called
        // later, when the viewed text may be gone.
        return [tag = std::string(tag), gravity](engine::World& w,
                                                 engine::Transform* parent) -> engine::GameObject& {
            engine::GameObject& p = w.createObject(tag == RealWalkLogic::coinTag ? "coin" : "xp", parent);
            p.setTag(tag);
            p.transform().setPosition({0, 8, 0});
            p.addComponent<engine::Rigidbody2D>().setGravityScale(gravity);
            p.addComponent<engine::CircleCollider2D>().setRadius(0.5f);
            p.addComponent<coinOnTouchWalkR>().lerpSpeed = 0.5f;
            // Made inactive, so whoever creates a pickup has to activate it. A gravity of 0 leaves
            // it hanging at its starting height.
            p.setActive(false);
            return p;
        };
    }

    engine::GameObject& made(std::string name) { return world().createObject(std::move(name)); }
    engine::Text& text(std::string name) { return made(std::move(name)).addComponent<engine::Text>(); }

    void enterWalk() { game.loadScene(stage); }

    void buildWalk() {
        engine::GameObject& controller = made("RealWalkLogic");
        // Kept inactive while its fields are filled in, so the controller is not enabled before
        // its templates, parents and texts are there. The activation has to stay last.
        controller.setActive(false);
        walk = &controller.addComponent<RealWalkLogic>();
        walk->CoinTempl = pickup(RealWalkLogic::coinTag);
        walk->xPtempl = pickup(RealWalkLogic::xpTag);
        walk->CoinGeneratorTrans = &made("CoinGeneratorTrans");
        walk->TimeCheckGeneratorTrans = &made("TimeCheckGeneratorTrans");
        walk->endPositionLerpRib = &made("pile");
        walk->timeWalking = &text("timeWalking");
        walk->textCoins = &text("textCoins");
        walk->intervalRibbText = &text("intervalRibbText");
        engine::GameObject& canvas = made("Main_Canvas");
        auto& turn = canvas.addComponent<OrientationChange>();
        hooks = &canvas.addComponent<iterateInstanceWalked>();
        // The links run both ways: the canvas reaches the walk through hooks, and the walk reaches
        // the canvas through orientationChange.
        hooks->realWalkLogic = walk;
        turn.iterateInstanceWalked = hooks;
        walk->orientationChange = &turn;
        controller.setActive(true);
    }

    void play(std::string_view steps) {
        std::string error;
        auto recording = platform::StepRecording::parse(steps, error);
        // A failed ASSERT leaves only this helper; the calling test goes on without a recording.
        ASSERT_TRUE(recording) << error;
        game.device().motion->play(std::move(recording));
    }
    void playKept(std::string_view name) {
        std::string error;
        // The name comes without folder or ending: "walk" loads steps/walk.steps.
        auto recording = platform::StepRecording::load(
            std::filesystem::path(PAW_SOURCE_ASSETS) / "steps" / (std::string(name) + ".steps"), error);
        ASSERT_TRUE(recording) << error;
        game.device().motion->play(std::move(recording));
    }
    // One sampling tick with the accelerometer reading `a`.
    void tick(engine::Vector3 a) {
        world().input().setAcceleration(a);
        walk->hasChangedPosition();
    }
    // The walk clock at `seconds` walked from the next frame on.
    void walkedSoFar(float seconds) {
        walk->onWalk();
        // Set after onWalk so that this value stands. At 100 s on the clock, 57.5 s walked put the
        // start at 42.5.
        walk->startTime = static_cast<float>(now()) - seconds;
        game.frame();
    }
    int pickups() const {
        int n = 0;
        // A destroyed pickup can still be listed among the children, so those are left out.
        for (engine::Transform* child : walk->CoinGeneratorTrans->transform().children())
            n += !child->gameObject().isDestroyed();
        return n;
    }
    // The player's balance, as opposed to coinsGot, which belongs to the current walk.
    int coins() { return ReturnInfo::Instance()->getCoinNumber(); }
};

} // namespace paw::test
