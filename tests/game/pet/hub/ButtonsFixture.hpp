#pragma once

#include "tests/game/core/flow/StartupFixture.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/ui/Button.hpp"
#include "engine/objects/GameObject.hpp"
#include "engine/ui/Image.hpp"
#include "game/core/effects/lerpingGlobal.hpp"
#include "game/guide/zaru/zaruTalksMain.hpp"
#include "game/pet/video/DogPlayLogic.hpp"
#include "game/pet/hub/MainButtonsLogic.hpp"

#include <string>
#include <string_view>

namespace paw::test {

// A returning player in the home, the living room's menu served by the action button.
struct ButtonsFixture : StartupFixture {
    void SetUp() override {
        StartupFixture::SetUp();
        reachHome();
        // The hub's care and helper paths wait for the pet idling in its main loop.
        runUntil([this] { return hub().dogPlayLogicS && hub().dogPlayLogicS->isInMainLoop(); }, 3);
        // The start-up's follow-ups (the first whine) come half a second after the pet is ready.
        game.advance(DogPlayLogic::followUpDelay + kSlack);
        ASSERT_EQ(hub().actionButtonSetLogic, 1);
    }
    void TearDown() override {
        DogPlayLogic::tutorialRunning = false;
        ReturnInfo::getBreed = breeds::borderCollie;
    }

    MainButtonsLogic& hub() {
        return *world().find(sceneObjects::ButtonsScript)->getComponent<MainButtonsLogic>();
    }
    engine::Animator& layout() { return *hub().btnMainAnim; }
    std::string layoutState() { return layout().currentStateName(); }
    // The action button's press, and the frame the layout needs to follow it.
    void press() {
        hub().onActionButtonClickHouses();
        game.frame();
    }
    static bool hitTesting(const engine::GameObject* b) {
        return b->getComponent<engine::Image>()->raycastTarget();
    }
    static bool pressHandling(const engine::GameObject* b) {
        return b->getComponent<engine::Button>()->interactable();
    }
    int& tutorialStep() { return lerpingGlobal::Instance()->zaruScriptGet().startTutorialGet().position; }
    size_t playsOf(std::string_view clip) {
        size_t n = 0;
        for (const auto& play : game.device().audio->mixer().history())
            n += play.clip == clip;
        return n;
    }
};

} // namespace paw::test
