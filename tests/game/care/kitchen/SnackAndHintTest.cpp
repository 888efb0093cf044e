/*
 * Tests the snack button and the pointing hand that shows the player what to do. The snack tests
 * run in the kitchen fixture and follow one press through the saved snack counter, the pet's
 * delayed reaction and the mark on the button. The hint tests use a small world of their own, with
 * a hand, a tool and a three-state animator, so that movement and gesture can be timed exactly.
 * There, a hint starts when its component is enabled, and its id and speed must be set before
 * that.
 */
#include "tests/game/care/kitchen/KitchenFixture.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/animation/AnimatorControllerBuilder.hpp"
#include "engine/ui/Image.hpp"
#include "game/ads/offers/SnackAddWatchLogic.hpp"
#include "game/care/needs/btnInstructionPet.hpp"
#include "game/care/kitchen/onAwakeCheckSnack.hpp"
#include "game/care/kitchen/snackLogic.hpp"
#include "game/pet/video/DogPlayLogic.hpp"
#include "platform/save/PreferenceStore.hpp"

namespace paw::test {

using SnackTest = KitchenFixture;

TEST_F(SnackTest, ASnackInHandIsEatenOnceEvenWhenPressedTwice) {
    snackLogic& snack = *game.world().findObjectOfType<snackLogic>();
    hub().setHasSnack(1);
    ASSERT_EQ(ReturnInfo::E3getInt(snackLogic::snackGivenKey, 0), 0);
    snack.onSnackClick();
    EXPECT_EQ(ReturnInfo::E3getInt(snackLogic::snackGivenKey, 0), 1);
    // The press is counted at once, but the snack stays available until the reaction is over. That
    // gap is what makes a second press possible.
    EXPECT_TRUE(hub().canGiveSnack()) << "used up only when the segment ends";
    DogPlayLogic& pet = *snack.videoScriptCall;
    ASSERT_TRUE(pet.isInvoking("SnackXp"));
    game.advance(0.2);
    // Pressed 0.2 s into the first reaction. The 30 s that follow let the reaction finish, so a
    // `SnackXp` still waiting then would come from this press.
    snack.onSnackClick();
    game.advance(30);
    EXPECT_FALSE(hub().canGiveSnack());
    EXPECT_FALSE(pet.isInvoking("SnackXp")) << "the second press started no second reaction";
}

TEST_F(SnackTest, WithoutASnackThePetBegsAndTheOfferOpens) {
    snackLogic& snack = *game.world().findObjectOfType<snackLogic>();
    hub().setHasSnack(0);
    snack.onSnackClick();
    EXPECT_EQ(snack.SnackAddWatchLogicS->setSnackOrCrane, 1);
    EXPECT_EQ(ReturnInfo::E3getInt(snackLogic::snackGivenKey, 0), 0);
}

TEST_F(SnackTest, TheMarkShowsTheCheckOnlyForExactlyOne) {
    engine::GameObject& snackButton = *game.world().findObjectOfType<MainButtonsLogic>()->SnackB_3;
    // The parent has to be active as well, or switching the mark on below would not make it active
    // in the hierarchy.
    snackButton.transform().parent()->gameObject().setActive(true);
    snackButton.setActive(true);
    engine::Transform* button = snackButton.transform().find("snackMark");
    engine::GameObject* mark = button ? &button->gameObject() : nullptr;
    ASSERT_NE(mark, nullptr);
    auto* image = mark->getComponent<engine::Image>();
    for (auto [value, icon] : {std::pair{1, onAwakeCheckSnack::checkIcon},
                               {0, onAwakeCheckSnack::crossIcon},
                               {2, onAwakeCheckSnack::crossIcon},
                               {-1, onAwakeCheckSnack::crossIcon}}) {
        game.device().preferences->setInt("snacks", value);
        // Switching the mark off and on makes it choose its icon again from the value just
        // written; the preference alone changes nothing on screen.
        mark->setActive(false);
        mark->setActive(true);
        EXPECT_EQ(image->overrideSprite(), icon) << value;
    }
}

struct HintTest : ::testing::Test {
    TestGame game;
    btnInstructionPet* hint = nullptr;
    engine::GameObject* tool = nullptr;

    void SetUp() override {
        engine::World& w = game.world();
        engine::GameObject& hand = w.createObject("hand");
        engine::GameObject& moving = w.createObject("moving", &hand.transform());
        engine::AnimatorController::Builder b;
        // Both gestures can be entered from any state, so the current state's name tells which
        // trigger the hint fired last.
        b.state("idle", 1, true).state("food", 1).transitionFromAny("food").onTrigger("food");
        b.state("wakeup", 1).transitionFromAny("wakeup").onTrigger("wakeup").trigger("reset");
        moving.addComponent<engine::Animator>(b.build());
        tool = &w.createObject("bag");
        tool->transform().setLocalPosition({3, 4, 0});
        // Wired before it first shows, as the home's build does.
        engine::GameObject& holder = w.createObject("hint");
        holder.setActive(false);
        hint = &holder.addComponent<btnInstructionPet>();
        hint->handShowObj = &hand;
        hint->objectToLerp = &moving.transform();
        hint->objectToLerpAnimator = moving.getComponent<engine::Animator>();
        hint->foodBag = tool;
        // Disabled before the holder becomes active, so no hint starts with the default id; `show`
        // enables it later.
        hint->setEnabled(false);
        holder.setActive(true);
        game.frame();
    }
    void show(int id, float speed) {
        hint->lerpSpeed = speed;
        hint->testThis = id;
        hint->setEnabled(true);
    }
    engine::Vector3 at() { return hint->objectToLerp->localPosition(); }
};

TEST_F(HintTest, TheHandReachesItsToolWithinTheSpeedAndGestures) {
    show(1, 1);
    // The tool at (3, 4) is 5 units away, yet the hand arrives between 0.5 s and 1.05 s at speed
    // 1. The speed acts as a travel time in seconds, not as units per second.
    game.advance(0.5);
    EXPECT_TRUE(hint->startLerping);
    game.advance(0.55);
    EXPECT_FALSE(hint->startLerping);
    EXPECT_NEAR(at().x, 3, 1e-4);
    EXPECT_NEAR(at().y, 4, 1e-4);
    // The gesture is triggered on arrival, and the animator gets one more frame to enter the
    // state.
    game.frame();
    EXPECT_EQ(hint->objectToLerpAnimator->currentStateName(), "food");
}

TEST_F(HintTest, ASpeedOfZeroPutsTheHandOnTheToolAtOnce) {
    // With no travel time there is nothing to divide the way into, so zero and negative speeds
    // must both end on the tool, not stay under way.
    for (float speed : {0.f, -1.f}) {
        hint->setEnabled(false);
        show(1, speed);
        game.frame();
        game.frame();
        EXPECT_FALSE(hint->startLerping) << speed;
        EXPECT_FLOAT_EQ(at().x, 3) << speed;
    }
}

TEST_F(HintTest, TheWakeUpHintGesturesInPlace) {
    show(7, 1);
    game.frame();
    EXPECT_FALSE(hint->startLerping);
    EXPECT_FALSE(hint->startLerpingtwo);
    // The hand is still at its start although the tool is at x 3, so this hint made no move before
    // its gesture.
    EXPECT_FLOAT_EQ(at().x, 0);
    EXPECT_EQ(hint->objectToLerpAnimator->currentStateName(), "wakeup");
    hint->setEnabled(false);
    EXPECT_FALSE(hint->handShowObj->activeSelf());
}

} // namespace paw::test
