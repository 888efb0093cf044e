/*
 * Follows the pet's care loops for food, shower, fleas and tooth brushing through the video
 * position, the loop flags and the look of the action button. A test brings the pet to readiness
 * for a breed, starts a routine by a direct call and then advances the game. A routine's start
 * shows as a jump to a known video frame, and its end as the return to the main loop. The button's
 * look and the hub's buttons are checked along the way because they depend on the same timing.
 */
#include "tests/game/pet/video/PetFixture.hpp"

#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "game/care/kitchen/kitchenLogic.hpp"
#include "game/core/lifecycle/SingletonClassLifecycle.hpp"
#include "game/pet/hub/MainButtonsLogic.hpp"


namespace paw::test {
namespace {

constexpr double kFrame = 1.0 / 60;

struct CareLoops : PetFixture {
    void TearDown() override {
        // The ratio is static and would carry over into the next test.
        SingletonClassLifecycle::getOrientationRatio = 0;
        PetFixture::TearDown();
    }
    MainButtonsLogic& hub() { return *pet->callShowHideButtons; }
    std::string look() { return pet->actionButton->getComponent<engine::Image>()->activeSprite(); }
    bool buttonTakesPresses() { return pet->actionButton->getComponent<engine::Button>()->enabled(); }
    bool hubButtonsShown() { return hub().ShopB->activeSelf(); }
    void untilIdle() {
        // The main loop alone is not enough: the return flag must be set and no general return may
        // be pending.
        runUntil([this] { return pet->toMainLoop && pet->isInMainLoop() && !pet->goToMainLoopGeneral; }, 30);
    }
};

TEST_F(CareLoops, TheFoodWaitShowsBusyThenTheBackArrowWhichEndsItThenTheNormalLook) {
    readyAs("bordercolli");
    hub().clickCount = 1; // the kitchen's menu is open
    pet->callShowHideButtons->kitchenLogicS->onFoodBtnClick();
    // Read before any frame runs, so it is the exact seek target and the base for the loop start
    // below.
    const double seek = video().time();
    EXPECT_NEAR(seek, pet->seekTime(2983), 1e-6);
    EXPECT_TRUE(pet->foodWaterWaitLoop);
    EXPECT_EQ(look(), "busyicon");
    EXPECT_FALSE(buttonTakesPresses());
    EXPECT_EQ(pet->triggerName, "waitstand");

    // 0.55 s and then 0.65 s bracket the 0.6 s delay.
    game.advance(0.55);
    EXPECT_TRUE(hubButtonsShown());
    game.advance(0.1);
    EXPECT_FALSE(hubButtonsShown()) << "hidden 0.6 s after the busy look";

    // The back arrow on the frame the lead-in ends, 91 frames of video after the seek.
    const double loopStart = seek + 3.7954644;
    // Stops while the next game frame would be the first to reach the loop start, so the busy look
    // is checked on every frame before it and the arrow on exactly that one.
    while (video().time() + kFrame < loopStart) {
        game.frame();
        ASSERT_EQ(look(), "busyicon") << video().time();
    }
    game.frame();
    EXPECT_GE(video().time() + 1e-9, loopStart);
    EXPECT_EQ(look(), "goback");
    EXPECT_TRUE(buttonTakesPresses());
    game.advance(0.5);
    EXPECT_EQ(look(), "goback") << "the hub's reset keeps the arrow";

    // Its press plays "stop waiting", busy until the pet is idle, then the normal look.
    game.advance(1);
    hub().onActionButtonClickHouses();
    EXPECT_NEAR(video().time(), pet->seekTime(7535), 1e-6);
    EXPECT_EQ(pet->triggerName, "stoploopwait");
    EXPECT_EQ(look(), "busyicon");
    untilIdle();
    game.frame();
    EXPECT_EQ(look(), "actionbtn");
    EXPECT_TRUE(buttonTakesPresses());
    EXPECT_TRUE(hubButtonsShown());
    EXPECT_TRUE(pet->isSetNormal);
}

TEST_F(CareLoops, TheBackArrowEndsOnlyTheFirstRoutineInOrderAndClearsAllFour) {
    readyAs("bordercolli");
    // Two routines at once. The shower is looked at first, so its ending plays; the food wait's
    // ending would have gone to frame 7535. All flags are cleared, so a second press does not find
    // the food wait still set.
    pet->showerLoop = pet->foodWaterWaitLoop = true;
    pet->actionButtonCallThisOnClickBack();
    EXPECT_NEAR(video().time(), pet->seekTime(1846), 1e-6) << "the shower's shake-off, not the wait's end";
    EXPECT_FALSE(pet->showerLoop || pet->foodWaterWaitLoop || pet->fleaLoop || pet->toothBrushLoop);
}

TEST_F(CareLoops, FleasOutsideTheMainLoopDoNothing) {
    readyAs("bordercolli");
    // Takes the pet out of the main loop, which is the state the refused call needs.
    pet->headReaction();
    game.frame();
    const double during = video().time();
    pet->goToFleaLoop();
    EXPECT_FALSE(pet->fleaLoop);
    // Exact equality holds because no frame runs between the two readings.
    EXPECT_EQ(video().time(), during);
    untilIdle();
    pet->goToFleaLoop();
    EXPECT_TRUE(pet->fleaLoop);
    EXPECT_NEAR(video().time(), pet->seekTime(2413), 1e-6);
}

TEST_F(CareLoops, TheBrushingOverlayIsMadeOnceBelowRatioOnePointSixAndNeverAtIt) {
    readyAs("bordercolli");
    SingletonClassLifecycle::getOrientationRatio = 1.6f;
    pet->goToToothBrushLoop();
    EXPECT_FALSE(pet->TabletFixTooth);
    EXPECT_EQ(world().find("TabletFixTooth"), nullptr);

    // The ratio is read at each start, so lowering it from 1.6 to 1.5 is enough for the next call
    // to make the overlay.
    SingletonClassLifecycle::getOrientationRatio = 1.5f;
    pet->goToToothBrushLoop();
    ASSERT_TRUE(pet->TabletFixTooth);
    engine::GameObject* made = pet->TabletFixTooth.get();
    EXPECT_TRUE(made->activeSelf());
    pet->stopLoopingToothBrushGoToEndCancelIt();
    game.advance(1);
    EXPECT_FALSE(made->activeSelf()) << "its out hides it";
    pet->goToToothBrushLoop();
    // The same address shows that the hidden overlay was shown again and not built a second time.
    EXPECT_EQ(pet->TabletFixTooth.get(), made) << "made once";
    EXPECT_TRUE(made->activeSelf());
}

// Finished brushing takes the aid away too: it stayed over the screen for the rest of the day.
TEST_F(CareLoops, TheBrushingOverlayLeavesWhenTheBrushingIsDone) {
    readyAs("bordercolli");
    SingletonClassLifecycle::getOrientationRatio = 1.5f;
    pet->goToToothBrushLoop();
    ASSERT_TRUE(pet->TabletFixTooth);
    // The exit for finished brushing, a different call from the cancelling one in the test above;
    // both have to hide the overlay.
    pet->stopLoopingToothBrushGoToMain();
    game.advance(1);
    EXPECT_FALSE(pet->TabletFixTooth->activeSelf());
}

// The begging keeps the button busy for its own length, not from the last care loop's start.
TEST_F(CareLoops, BeggingAfterAShowerIsBusyForTheBeggingsLength) {
    readyAs("shibainu");
    pet->goToShowerLoop();
    game.advance(2); // into the sponge loop, when the back arrow shows
    pet->stopLoopingShowrVideoAndGoToMain();
    untilIdle();
    pet->playOnceThenIdle(pet->seekTime(pet->willyoubuystartat), pet->endTime(pet->willyoubuylength));
    pet->actionButtonBusyWillYouBuy();
    // 3884 - 3547 is 337 frames. The checks at 13.96 s and 14.16 s bracket the end at 14.06 s.
    const double length = (3884 - 3547) * 0.0417084; // 14.06 s
    game.advance(length - 0.1);
    EXPECT_TRUE(pet->isInvoking("actionButtonResetWelcome"));
    EXPECT_EQ(look(), "busyicon");
    game.advance(0.2);
    EXPECT_FALSE(pet->isInvoking("actionButtonResetWelcome"));
    EXPECT_EQ(look(), "actionbtn");
}

} // namespace
} // namespace paw::test
