/*
 * Drives the tutorial's tooth, flea and ball steps in the home and checks the step counter, the
 * item stock and the pet's fun afterwards. A test puts the counter one step early with tutorialAt,
 * then performs the wanted step with machine().tutorialPositions, so that step's own effects run.
 * From there the player's calls (cloud, care button, shelf picks, ball presses) and game time move
 * the counter on. The stock has to be set before the step runs, because the step itself may change
 * it.
 */
#include "tests/game/guide/steps/TutorialStepsFixture.hpp"

#include "engine/objects/World.hpp"
#include "game/core/hub/BetweenScenesSave.hpp"
#include "game/guide/tutorial/StartTutorial.hpp"
#include "game/pet/ballChoice.hpp"
#include "game/rewards/events/toyBallLogic.hpp"

namespace paw::test {
namespace {

constexpr int kFun = 4;

struct CareSteps : TutorialStepsFixture {
    int fun() { return BetweenScenesSave::Instance()->getStatPetValue(kFun); }
    toyBallLogic& ball() { return *hub().ballChoiceS->BallH->getComponent<toyBallLogic>(); }
};

// The cloud leads to the bathroom, the care button into the shelf's detour, three picks back to the
// main line.
TEST_F(CareSteps, TheToothAndFleaDetoursPickThreeItemsAndComeBackToTheMainLine) {
    struct Detour {
        int wish, button, detour, back;
        const char* buttonName;
        int item;
    };
    // In the flea case the counter goes 41, 42, 400, then 401 and 402 with the first two picks.
    // The third pick sets it to 42 again, and the timer carries it on to 43, while the stock falls
    // from 5 to 2.
    for (Detour d : {Detour{41, 42, 400, 43, "FleeB_1", 181}, Detour{29, 30, 300, 31, "ToothB_1", 160}}) {
        SCOPED_TRACE(d.buttonName);
        stock({{d.item, 5}});
        tutorialAt(d.wish - 1);
        machine().tutorialPositions(d.wish);
        hub().onHelperLogicClick();
        ASSERT_EQ(step(), d.button) << "the cloud leads to the bathroom";
        untilMainLoop();
        game.advance(1.1);
        EXPECT_EQ(zaruText(), texts().newTutorialSayZaru(language(), 13)) << "the hand at the care button";
        ASSERT_TRUE(game.tap(d.buttonName));
        game.frame();
        ASSERT_EQ(step(), d.detour);
        game.advance(3.1);
        ASSERT_TRUE(shelf().gameObject().activeInHierarchy()) << "the shelf of the care game";
        for (int pick = 1; pick <= 3; ++pick) {
            shelf().onItemClick();
            EXPECT_EQ(step(), pick < 3 ? d.detour + pick : d.button) << "the last pick sets the counter back";
        }
        EXPECT_EQ(ReturnInfo::itemStockGetStatic(d.item), 2);
        game.advance(1.55);
        EXPECT_EQ(step(), d.back) << "the next advance performs the main line's step";
        shelf().onItemClick();
        EXPECT_EQ(step(), d.back) << "a further pick advances nothing";
    }
}

TEST_F(CareSteps, TheCareButtonsStepsTopTheStockUpToThree) {
    struct Case {
        int step, item, before, after;
    };
    // The step fills up to three and does not add three: 1 and 0 both end at 3, and 5 stays 5
    // because nothing is taken away either.
    for (Case c : {Case{30, 160, 5, 5}, Case{30, 160, 1, 3}, Case{30, 160, 0, 3}, Case{42, 181, 5, 5},
                   Case{42, 181, 1, 3}}) {
        stock({{c.item, c.before}});
        tutorialAt(c.step - 1);
        machine().tutorialPositions(c.step);
        EXPECT_EQ(ReturnInfo::itemStockGetStatic(c.item), c.after) << c.item << " from " << c.before;
    }
}

TEST_F(CareSteps, TheBallRaisesFunInTheTutorialOnlyFromItsStepAndStep38CompletesTheFunDaily) {
    // The ball knows the tutorial by its saved state: a player still in it.
    game.preferences().setInt(StartTutorial::doneKey, 0);
    tutorialAt(35);
    const int before = fun();
    ball().OnDownPres();
    game.frame();
    EXPECT_EQ(fun(), before) << "not before the ball's step";
    EXPECT_EQ(step(), 35);
    // From here on the presses count: three plays take the counter from 36 to 39, where the press
    // at 35 left it alone.
    machine().tutorialPositions(36);
    for (int play = 0; play < 3; ++play) {
        ball().OnDownPres();
        game.frame();
    }
    EXPECT_EQ(step(), 39);
    EXPECT_GT(fun(), before);
    EXPECT_TRUE(info().dailyActivityDone(kFun)) << "the third play completes the fun daily";
}

TEST_F(CareSteps, OutsideTheTutorialTheBallAlwaysRaisesFun) {
    // Neither doneKey nor the counter is set here, so the press meets the state that SetUp leaves.
    const int before = fun();
    ball().OnDownPres();
    game.frame();
    EXPECT_GT(fun(), before);
}

} // namespace
} // namespace paw::test
