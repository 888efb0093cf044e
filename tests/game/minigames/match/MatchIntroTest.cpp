/*
 * Runs the introduction of the match map from a first visit to its end, and checks the switches
 * that block level taps. MatchIntro::make builds the map's objects and gives startTutorialMatch a
 * factory for the show, which itself gets a factory for the pointing hand. The tests then advance
 * the game clock by the show's own constants and look at the tap switch, the map button and the
 * daily window. The last three tests need no show and cover the tap flags, a trigger and the text
 * at the end of the map.
 */
#include "tests/game/ads/AdsFixture.hpp"
#include "tests/game/ads/listeners/AdMembersFixture.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/objects/Transform.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/guide/talkers/ZaruTalksMatchy.hpp"
#include "game/minigames/match/DisableAfterMatchy.hpp"
#include "game/minigames/match/EndMoreComing.hpp"
#include "game/minigames/match/MatchKeys.hpp"
#include "game/core/hub/BetweenScenesSave.hpp"
#include "game/minigames/match/MatchMapSwitches.hpp"
#include "game/minigames/match/onBackToLevelSelect.hpp"
#include "game/minigames/match/introMatchGame.hpp"
#include "game/minigames/match/startTutorialMatch.hpp"

#include <gtest/gtest.h>

#include <string>

namespace paw::test {
namespace {

// From its first frame to the fourth step: the waits of the three steps before it.
constexpr double kToFourthStep = introMatchGame::firstStep + 2 * introMatchGame::flight + introMatchGame::firstStop +
                                 introMatchGame::secondStop + introMatchGame::flightBack + introMatchGame::landing;

// In a returning player's home, which stays for the whole show.
struct MatchIntro : AdsFixture {
    startTutorialMatch* starter = nullptr;
    engine::GameObject* daily = nullptr;
    engine::Image* mapButton = nullptr;

    // The highest level is saved before the starter is created, since it decides whether the show
    // runs. With withZaru false there is no talker in the world, which takes the show down its
    // short path.
    void make(bool withZaru, int maxLevel = 0) {
        home();
        game.saveFile().saveInt("maxLevelMatchy", maxLevel);
        mapButton = &world().createUIObject("CanvasMap").addComponent<engine::Image>();
        mapButton->setRaycastTarget(true);
        world().createUIObject("Level01");
        if (withZaru) {
            auto& zaru = world().createObject("Character");
            zaru.addComponent<engine::Animator>();
            zaru.addComponent<ZaruTalksMatchy>();
        }
        daily = &world().createUIObject("dailyReward");
        starter = &world().createObject("map").addComponent<startTutorialMatch>();
        starter->dailyReward = daily;
        // Builds the show under the parent that it is given. handTut is set right away, because
        // the show needs it later to make the hand.
        starter->IntroMatchGame = [](engine::World& w, engine::Transform* parent) -> engine::GameObject& {
            engine::GameObject& intro = w.createObject("intro", parent);
            intro.addComponent<introMatchGame>().handTut = [](engine::World& w2, engine::Transform* p) -> engine::GameObject& {
                return w2.createObject("matchHand", p);
            };
            return intro;
        };
        game.frame();
    }
    bool introShown() { return world().find(startTutorialMatch::introName) != nullptr; }
};

TEST_F(MatchIntro, TheFirstVisitStartsItOnceAndHidesTheDailyWindowAMomentLater) {
    make(true);
    EXPECT_TRUE(introShown());
    EXPECT_EQ(game.saveFile().loadInt(keys::matchyTutorialDone), 1);
    // The window is still open after 0.05 s and closed after 0.15 s, so hiding it is a delayed
    // step and not part of the start.
    game.advance(0.05);
    EXPECT_TRUE(daily->activeSelf());
    game.advance(0.1);
    EXPECT_FALSE(daily->activeSelf());
    // A second starter meets a save in which the tutorial is already marked as done, and the
    // number of shows stays at 1.
    world().createObject("map again").addComponent<startTutorialMatch>();
    game.frame();
    EXPECT_EQ(world().findObjectsOfType<introMatchGame>().size(), 1u);
}

TEST_F(MatchIntro, APlayerWhoWonLevelTwoBeforeTheFirstVisitGetsNone) {
    make(true, 2);
    EXPECT_FALSE(introShown());
    // Later than the 0.15 s by which a started show has closed the window.
    game.advance(0.2);
    EXPECT_TRUE(daily->activeSelf());
}

TEST_F(MatchIntro, LevelTapsWaitForTheFourthStepThenTheHandPointsAndTheShowEnds) {
    make(true);
    // Taps are still refused 0.2 s before the step. The next advance ends 0.1 s after it, which
    // pins the release to a span of 0.3 s.
    game.advance(kToFourthStep - 0.2);
    EXPECT_FALSE(MatchMapSwitches::levelTapAccepted());
    EXPECT_FALSE(mapButton->raycastTarget());
    game.advance(0.3);
    EXPECT_TRUE(MatchMapSwitches::levelTapAccepted());
    EXPECT_TRUE(mapButton->raycastTarget());
    // The pointing hand, the show's only child.
    const auto intros = world().findObjectsOfType<introMatchGame>();
    ASSERT_EQ(intros.size(), 1u);
    EXPECT_EQ(intros[0]->transform().childCount(), 1u);
    game.advance(introMatchGame::ending + 0.1);
    EXPECT_FALSE(introShown());
}

TEST_F(MatchIntro, WithoutZaruTheMapIsFreedAtOnce) {
    make(false);
    // The waits for flights and stops fall away here: taps are free soon after firstStep.
    game.advance(introMatchGame::firstStep + 0.1);
    EXPECT_TRUE(MatchMapSwitches::levelTapAccepted());
    EXPECT_TRUE(mapButton->raycastTarget());
    game.advance(introMatchGame::ending + 0.1);
    EXPECT_FALSE(introShown());
}

// Two flags decide together: a tap passes while setMatchClickable is true and notClickableLevels
// is false. The test flips them one at a time, so that each is seen to block by itself.
TEST_F(AdMembersFixture, AnOpenBoxPopUpOrOverlayBlocksLevelTaps) {
    EXPECT_TRUE(MatchMapSwitches::levelTapAccepted());
    BetweenScenesSave::Instance()->setMatchClickable = false;
    EXPECT_FALSE(MatchMapSwitches::levelTapAccepted());
    BetweenScenesSave::Instance()->setMatchClickable = true;
    onBackToLevelSelect::notClickableLevels = true;
    EXPECT_FALSE(MatchMapSwitches::levelTapAccepted());
    onBackToLevelSelect::notClickableLevels = false;
    EXPECT_TRUE(MatchMapSwitches::levelTapAccepted());
}

TEST_F(AdMembersFixture, OnlyAPoopHidesTheObjectOfTheMatchTrigger) {
    auto& hidden = world().createObject("hidden");
    auto& trigger = object<DisableAfterMatchy>("trigger");
    trigger.disableThis = &hidden;
    auto& ball = world().createObject("ball");
    ball.setTag("ball");
    // The callback is called by hand, so the two colliders differ in their tags and no collision
    // has to be simulated.
    trigger.onTriggerEnter2D(ball.addComponent<engine::BoxCollider2D>());
    EXPECT_TRUE(hidden.activeSelf());
    auto& poop = world().createObject("poop");
    poop.setTag("poop");
    trigger.onTriggerEnter2D(poop.addComponent<engine::BoxCollider2D>());
    EXPECT_FALSE(hidden.activeSelf());
}

TEST_F(AdMembersFixture, TheEndOfTheMapSaysMoreLevelsAreComing) {
    auto& end = object<EndMoreComing>("end");
    end.textSet = &world().createUIObject("text").addComponent<engine::Text>();
    game.frame();
    EXPECT_EQ(end.textSet->text(), "More levels and rewards for your pet coming soon! Please check for updates :)");
}

} // namespace
} // namespace paw::test
