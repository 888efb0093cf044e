#include "tests/game/pet/hub/ButtonsFixture.hpp"

#include "game/ads/gate/KidModeLogic.hpp"
#include "game/ads/gate/KidModeLogicBack.hpp"
#include "game/minigames/puzzleCheckLogic.hpp"

#include <string>

namespace paw::test {
namespace {

struct KidMode : ButtonsFixture {
    KidModeLogic& mode() { return *hub().kidMode_Btn->getComponent<KidModeLogic>(); }
    static std::string countdown(int left) {
        return "Click " + std::to_string(left) + " more times to exit Child mode";
    }
    bool shown(const KidModeLogic::ObjectRef& object) { return object && object->activeInHierarchy(); }
    void enter() {
        mode().onClickKidMode();
        game.frame();
    }
    // Taps `times` on the exit button, `apart` seconds between them.
    void exitTaps(int times, double apart = 0.5) {
        for (int i = 0; i < times; ++i) {
            if (i) game.advance(apart);
            ASSERT_TRUE(game.tap("KidModeBackBtn"));
        }
    }
    std::string toasty() { return game.text("textToasty"); }
};

TEST_F(KidMode, EnteringHidesTheWayOutAndShowsTheKidLayerWithItsNotice) {
    enter();
    EXPECT_TRUE(shown(mode().enableKidModeCanvas));
    EXPECT_TRUE(shown(mode().topWallKidz));
    for (const auto* hidden : {&mode().canvasDisable2, &mode().canvasDisable3, &mode().cameraMain,
                               &mode().switchHousesMain, &mode().badgeMain, &mode().SevenDayRewardBtn,
                               &mode().cloudSay, &hub().puzzleBtn, &hub().ActionButton})
        EXPECT_FALSE(shown(*hidden)) << (*hidden)->name();
    EXPECT_EQ(game.text("noticePro"), "Child mode running :)");
}

TEST_F(KidMode, FiveQuickTapsCountDownAndLeaveAndTheJigsawComesBackTwoSecondsLater) {
    enter();
    for (int left = 4; left >= 1; --left) {
        exitTaps(1);
        EXPECT_EQ(toasty(), countdown(left));
        EXPECT_TRUE(shown(mode().enableKidModeCanvas));
        game.advance(1.9);
    }
    exitTaps(1);
    EXPECT_FALSE(shown(mode().enableKidModeCanvas));
    EXPECT_FALSE(shown(mode().topWallKidz));
    EXPECT_FALSE(shown(mode().canvasDisable3)) << "the third canvas stays hidden";
    for (const auto* back :
         {&mode().canvasDisable2, &mode().cameraMain, &mode().switchHousesMain, &mode().badgeMain,
          &mode().SevenDayRewardBtn, &mode().cloudSay, &hub().ActionButton})
        EXPECT_TRUE(shown(*back)) << (*back)->name();
    EXPECT_FALSE(shown(hub().puzzleBtn));
    game.advance(puzzleCheckLogic::showAfterKidDelay - 0.1);
    EXPECT_FALSE(shown(hub().puzzleBtn));
    game.advance(0.2);
    EXPECT_TRUE(shown(hub().puzzleBtn));
}

TEST_F(KidMode, APauseOverTwoSecondsStartsTheCountAgain) {
    enter();
    exitTaps(4);
    EXPECT_EQ(toasty(), countdown(1));
    game.advance(KidModeLogicBack::resetDelay + 0.1);
    exitTaps(1);
    EXPECT_EQ(toasty(), countdown(4));
    EXPECT_TRUE(shown(mode().enableKidModeCanvas));
}

TEST_F(KidMode, TheSponsorVisitComesBackOnlyWhenItWasShown) {
    for (bool wasShown : {true, false}) {
        hub().Sponsorship_NOFF->setActive(wasShown);
        enter();
        EXPECT_FALSE(shown(hub().Sponsorship_NOFF));
        exitTaps(5);
        EXPECT_EQ(shown(hub().Sponsorship_NOFF), wasShown);
        game.advance(KidModeLogicBack::resetDelay + 0.1);
    }
}

} // namespace
} // namespace paw::test
