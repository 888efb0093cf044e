#pragma once

#include "tests/game/guide/GuideFixture.hpp"

#include "engine/objects/Camera.hpp"
#include "engine/objects/GameObject.hpp"
#include "engine/objects/Transform.hpp"
#include "game/core/hub/BetweenScenesSave.hpp"
#include "game/guide/steps/TutorialStepParts.hpp"
#include "game/guide/steps/TutorialStepsHome.hpp"
#include "game/pet/hub/MainButtonsLogic.hpp"
#include "game/talk/DogReactsToTalk.hpp"
#include "game/texts/LanguageClassExtra.hpp"

#include <string>

namespace paw::test {

// The home with the tutorial's own step tables, the player not yet through them.
struct TutorialStepsFixture : GuideFixture {
    void SetUp() override {
        GuideFixture::SetUp();
        addHomeTutorialSteps();
    }
    void untilMainLoop() {
        runUntil([this] { return pet().isInMainLoop(); }, 10);
    }
    MainButtonsLogic& hub() { return *world().findObjectOfType<MainButtonsLogic>(); }
    DogPlayLogic& pet() { return *world().findObjectOfType<DogPlayLogic>(); }
    DogReactsToTalk& voice() { return *world().findObjectOfType<DogReactsToTalk>(); }
    const LanguageClassExtra& texts() { return *info().languageClassExtra; }
    std::string language() { return info().returnLanguage(); }
    std::string zaruText() { return zaru().textZaruSay->text(); }
    int step() { return machine().position; }
    // Runs the step machine from its start to `target`, by its own timers.
    void runTo(int target) {
        if (step() == StartTutorial::notStarted) machine().startTutorial();
        runUntil([&] { return step() >= target; }, 30);
        ASSERT_EQ(step(), target);
    }
    // Where the step sent Zaru, in the world's units.
    engine::Vector3 zaruAt() {
        const engine::Vector3 screen = zaru().givenPlace();
        return engine::Camera::main()->screenToWorldPoint({screen.x, screen.y, 0});
    }
};

} // namespace paw::test
