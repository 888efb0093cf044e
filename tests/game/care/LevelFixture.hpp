/*
 * Brings a returning player into the home and gives tests short ways to set XP and to read the
 * bar, the stats card, the banner, the fireworks and the logged events. XP travels through the
 * save file: setXp stores it and then refreshes the bar, so a test sets XP first and reads what is
 * shown afterwards.
 */
#pragma once

#include "tests/game/core/flow/StartupFixture.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/objects/GameObject.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Slider.hpp"
#include "engine/ui/Text.hpp"
#include "game/care/progress/ProgressBar.hpp"
#include "game/care/progress/petStatsRpgShow.hpp"
#include "game/care/progress/xpLogicGive.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "game/pet/hub/MainButtonsLogic.hpp"
#include "game/pet/video/DogPlayLogic.hpp"
#include "game/rewards/AchievementsLogic.hpp"

#include <string>
#include <string_view>

namespace paw::test {

// The diploma of the room's open menu.
inline void openMenuThenDiploma(MainButtonsLogic& buttons) {
    // A count of 1 stands for the menu being open already, so the diploma click works without a
    // click on the menu before it.
    buttons.clickCount = 1;
    buttons.onClickDiplomaShow();
}

// A returning player in the home, its XP bar found.
struct LevelFixture : StartupFixture {
    void SetUp() override {
        StartupFixture::SetUp();
        reachHome();
    }
    void TearDown() override {
        // Both values are static and outlive the test's game, so a tutorial or breed left set
        // would leak into the next test.
        DogPlayLogic::tutorialRunning = false;
        ReturnInfo::getBreed = breeds::borderCollie;
    }

    ReturnInfo& info() { return *ReturnInfo::Instance(); }
    ProgressBar& bar() { return *world().find(sceneObjects::LevelSystem)->getComponent<ProgressBar>(); }
    void setXp(int xp) {
        // The key belongs to one breed. A test that switches breed would still read and write the
        // border collie's XP here.
        game.saveFile().saveInt("currentxpbordercolli", xp);
        bar().refreshXpBar();
    }
    int savedXp() { return game.saveFile().loadInt("currentxpbordercolli"); }
    std::string levelShown() { return bar().levelIntText->text(); }
    float barRange() { return bar().levelProgress->maxValue(); }
    float barValue() { return bar().levelProgress->value(); }
    std::string counter() { return bar().xplogicGive->textToSetCoins->text(); }
    // 1 while the fireworks show.
    int fireworks() {
        engine::GameObject* shown = AchievementsLogic::instance->fireworks.get();
        return shown && shown->activeSelf() ? 1 : 0;
    }
    petStatsRpgShow& card() { return *bar().petStatsRpg_NOFF; }
    bool cardShown() { return card().gameObject().activeInHierarchy(); }
    std::string cardState() { return card().animy->currentStateName(); }
    bool bannerShown() { return bar().SomethingNew->activeSelf(); }
    bool reached(std::string_view event) {
        // Searches everything logged so far, so it tells that an event happened, not when or how
        // often.
        for (const auto& logged : game.analytics().events())
            if (logged.event.name == event) return true;
        return false;
    }
    // Seconds of game time from now.
    void after(double seconds) { game.advance(seconds); }
};

} // namespace paw::test
