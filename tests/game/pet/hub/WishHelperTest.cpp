/*
 * Checks what a press on the helper does for the pet's current wish. askFor() sets the wish number
 * on a stand-alone voice object and presses. The tests then step the clock through the room
 * change, the pointing hand or a delayed call. The magic poof shows that a press led somewhere,
 * and clickedHelper and enableHelperClick tell whether it was accepted and whether another may
 * follow.
 */
#include "tests/game/pet/hub/ButtonsFixture.hpp"
#include "tests/game/talk/TalkFixture.hpp"

#include "engine/animation/AnimatorControllerBuilder.hpp"
#include "engine/objects/Transform.hpp"
#include "game/guide/tutorial/tutorialLogic.hpp"
#include "game/pet/rooms/SwitchHousesLogic.hpp"
#include "game/talk/DogReactsToTalk.hpp"

namespace paw::test {
namespace {

struct WishHelper : ButtonsFixture {
    void SetUp() override {
        ButtonsFixture::SetUp();
        // The pet's voice, with a speech cloud that shows when it is busy.
        engine::GameObject& pet = world().createObject("DogReactsToTalk");
        // Nothing leads out of "busy", so a test can still read that state a frame after the
        // trigger.
        talk = &addVoice(world(), pet,
                         engine::AnimatorController::Builder()
                             .state("idle", 1, true)
                             .state("busy", 1, true)
                             .transitionFromAny("busy")
                             .onTrigger("busy")
                             .build());
        hub().dogReactsToTalk = talk;
        game.frame();
    }
    void askFor(int wish) {
        talk->whinePosition = wish;
        hub().onHelperLogicClick();
    }
    engine::GameObject& poof() { return *hub().switchHousesLogicS->sfxMagicPoof; }
    tutorialLogic& hand() { return *hub().tutorialLogicS; }
    std::string helperState() {
        return hub().helperObject->getComponent<engine::Animator>()->currentStateName();
    }

    DogReactsToTalk* talk = nullptr;
};

TEST_F(WishHelper, FoodTakesThePlayerToTheKitchenAndPointsAtTheFood) {
    askFor(-2);
    EXPECT_TRUE(poof().activeSelf());
    EXPECT_TRUE(hub().clickedHelper);
    // The help comes in two halves. After the first the kitchen is set up with its buttons locked;
    // after the second the ribbon and the hand are on the food button, which can be hit again. The
    // slack carries the clock just past the half second.
    game.advance(0.5 + kSlack);
    EXPECT_EQ(hub().actionButtonSetLogic, 2) << "the kitchen is set up after its transition";
    EXPECT_FALSE(hitTesting(hub().FoodB_2.get())) << "foodHelp locks every button";
    EXPECT_FALSE(hub().helperRibbon->activeSelf());
    game.advance(0.5);
    ASSERT_TRUE(hub().helperRibbon->activeSelf());
    EXPECT_EQ(hub().helperRibbon->transform().position(), hub().FoodB_2->transform().position());
    EXPECT_EQ(hand().castedObject.get(), hub().FoodB_2.get());
    EXPECT_EQ(hand().sizeY, 0.9f) << "pointed at from below";
    EXPECT_TRUE(hitTesting(hub().FoodB_2.get()));
    EXPECT_TRUE(hub().helperObject->activeSelf());
}

TEST_F(WishHelper, ASecondPressWithinHalfASecondIsRefused) {
    askFor(-2);
    game.advance(0.25);
    const size_t farts = playsOf("farty");
    // The refused press does not restart the wait. 0.25 and 0.3 seconds add up to more than the
    // half second counted from the first press, though only 0.3 have passed since the second.
    hub().onHelperLogicClick();
    game.frame();
    EXPECT_EQ(talk->dogSayCloudAnimator->currentStateName(), "busy");
    EXPECT_EQ(playsOf("farty"), farts + 1);
    EXPECT_EQ(game.device().audio->mixer().history().back().volume, 0.7f);
    // The first press had set this; the refusal takes it back.
    EXPECT_FALSE(hub().clickedHelper);
    game.advance(0.3);
    EXPECT_TRUE(hub().enableHelperClick) << "pressable again half a second after the first press";
}

TEST_F(WishHelper, NoWishFlashesRedAndBlue) {
    askFor(0);
    // Without a wish the press starts no waiting time, so the helper can be pressed again at once.
    EXPECT_TRUE(hub().enableHelperClick);
    EXPECT_FALSE(hub().clickedHelper);
    EXPECT_FALSE(poof().activeSelf());
    game.frame();
    EXPECT_EQ(helperState(), "red");
    game.advance(0.5);
    EXPECT_EQ(helperState(), "blue");
}

TEST_F(WishHelper, TheCraneWishClosesTheMenuAndStartsTheGameLater) {
    press();
    askFor(19);
    EXPECT_EQ(hub().clickCount, 0) << "the open menu closed";
    EXPECT_TRUE(poof().activeSelf());
    game.advance(0.6);
    // The game's start is still pending at 0.6 seconds and no longer at 0.75. The test follows
    // only the scheduled call, by its name, and not the game itself.
    EXPECT_TRUE(hub().isInvoking("goToCraneGameWhine"));
    game.advance(0.15);
    EXPECT_FALSE(hub().isInvoking("goToCraneGameWhine"));
}

TEST_F(WishHelper, TheTutorialMovesOnlyAtItsRoomSteps) {
    DogPlayLogic::tutorialRunning = true;
    tutorialStep() = 18;
    askFor(3);
    EXPECT_EQ(tutorialStep(), 19) << "the kitchen is set up whatever the wish";
    EXPECT_TRUE(poof().activeSelf());
    EXPECT_EQ(hub().actionButtonSetLogic, 2) << "the kitchen is up; no wish served";
    // Hidden by hand, because the check at the end has to show that the second press did not bring
    // it up.
    poof().setActive(false);
    tutorialStep() = 20;
    askFor(3);
    EXPECT_EQ(tutorialStep(), 20);
    EXPECT_FALSE(poof().activeSelf());
}

TEST_F(WishHelper, TryAFeatureLeadsToItsRoom) {
    // Room 4 differs both from the fixture's room 1 and from the living room that feature 15 leads
    // to, so staying and moving can be told apart.
    hub().setActionButtonLogicForHouse(4);
    hub().onHelperFeatureTryClick(5);
    EXPECT_EQ(hub().actionButtonSetLogic, 4) << "feature 5 only makes everything clickable";
    EXPECT_FALSE(poof().activeSelf());
    EXPECT_TRUE(hub().switchHousesLogicS->isClickableSwitcher());
    hub().onHelperFeatureTryClick(15);
    EXPECT_TRUE(poof().activeSelf());
    game.advance(1 + kSlack);
    EXPECT_EQ(hub().actionButtonSetLogic, 1) << "the living room is set up after its transition";
    EXPECT_EQ(hand().castedObject.get(), hub().BoneB_4.get());
    EXPECT_EQ(hand().sizeY, 0.9f) << "pointed at from below";
}

} // namespace
} // namespace paw::test
