#pragma once

#include "tests/support/TestGame.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/animation/AnimatorController.hpp"
#include "engine/animation/AnimatorControllerBuilder.hpp"
#include "engine/objects/Camera.hpp"
#include "engine/objects/GameObject.hpp"
#include "engine/ui/Text.hpp"
#include "engine/objects/Transform.hpp"
#include "engine/objects/World.hpp"
#include "game/core/flow/GameManager.hpp"
#include "game/core/hub/ReturnInfo.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

namespace paw::test {

// The persistent services of the first scene, then an empty scene of the test's own in which a test
// builds the screen objects its widgets sit on, as a scene builder would.
struct WidgetFixture : ::testing::Test {
    TestGame game;

    void SetUp() override {
        game.loadScene(sceneNames::SplashyFirstAsyncB);
        game.world().registerScene("TextWidgets", [](engine::World& w) {
            engine::GameObject& camera = w.createObject("Main Camera");
            camera.setTag(std::string(engine::Camera::mainCameraTag));
            camera.addComponent<engine::Camera>();
        });
        game.loadScene("TextWidgets");
    }

    engine::World& world() { return game.world(); }
    ReturnInfo& hub() { return *ReturnInfo::Instance(); }
    // Both stores, as the language choice saves it.
    void setLanguage(std::string_view code) { hub().saveDefaultLanguage(code); }

    // Objects made in `build` wait with their awake and enabling until it returns, so it can set
    // every field first; the widgets' first frame has not run yet when this returns.
    void build(const std::function<void()>& make) {
        engine::World::BuildScope scope(world());
        make();
    }

    engine::Text& textObject(std::string name, engine::Transform* parent = nullptr, engine::Vector3 at = {}) {
        engine::GameObject& o = world().createUIObject(std::move(name), parent);
        o.transform().setPosition(at);
        return o.addComponent<engine::Text>();
    }

    // A widget on an object of its own that also carries a text, for the widgets that write into
    // their own object's text.
    template <class W> W& widgetWithText(std::string name, const std::string& made = {}) {
        engine::Text& text = textObject(std::move(name));
        text.setText(made);
        return text.gameObject().addComponent<W>();
    }

    // An animator that enters a state named after each trigger once that trigger fires.
    static engine::Animator& triggerWatch(engine::GameObject& o,
                                          std::initializer_list<std::string> triggers) {
        engine::AnimatorController::Builder states;
        states.state("idle", 1, true);
        for (const std::string& t : triggers)
            states.state(t, 1, true);
        for (const std::string& t : triggers)
            states.transitionFromAny(t).onTrigger(t);
        return o.addComponent<engine::Animator>(states.build());
    }

    static std::string textOf(const engine::Ref<engine::Text>& t) { return t ? t->text() : "<no text>"; }
    static std::string textOf(const engine::Component& widget) {
        const auto* t = widget.getComponent<engine::Text>();
        return t ? t->text() : "<no text>";
    }
};

} // namespace paw::test
