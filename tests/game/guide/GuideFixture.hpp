#pragma once

#include "tests/game/shop/ShopFixture.hpp"

#include "game/guide/tutorial/StartTutorial.hpp"
#include "game/guide/steps/TutorialSteps.hpp"
#include "game/guide/tutorial/referencesForTutorial.hpp"
#include "game/guide/zaru/starsController.hpp"
#include "game/guide/zaru/zaruTalksMain.hpp"

#include <vector>

namespace paw::test {

// A returning player in the home, with a step table of the test's own.
struct GuideFixture : ShopFixture {
    std::vector<int> performed;

    // Without the home's own tables, which its building installs.
    void SetUp() override {
        ShopFixture::SetUp();
        TutorialSteps::clear();
    }
    void TearDown() override {
        TutorialSteps::clear();
        ShopFixture::TearDown();
    }

    // A row that notes its performing and then does as `then` says.
    TutorialStep row(int number, TutorialStep::Then then = TutorialStep::Then::waits, float seconds = 0,
                     int to = 0) {
        TutorialStep step;
        step.number = number;
        step.actions = [this, number](StartTutorial&) { performed.push_back(number); };
        step.then = then;
        step.seconds = seconds;
        step.to = to;
        return step;
    }
    void table(std::vector<TutorialStep> rows) { TutorialSteps::add(rows); }

    zaruTalksMain& zaru() { return lerpingGlobal::Instance()->zaruScriptGet(); }
    StartTutorial& machine() { return zaru().startTutorialGet(); }
    starsController& stars() { return *lerpingGlobal::Instance()->starsControllerS(); }
    int analyticsCount(std::string_view name) { return static_cast<int>(game.analytics().count(name)); }
};

} // namespace paw::test
