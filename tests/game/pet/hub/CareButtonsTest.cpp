/*
 * Checks the hub's half of the care buttons: what a press does, what the relay that follows it
 * does, and when either is ignored. The room logics are nulled, so the tests make the closing call
 * and then the relay themselves, in that order. clickCount links the steps, since each relay finds
 * the menu counted open or closed depending on how it was closed.
 */
#include "tests/game/pet/hub/ButtonsFixture.hpp"

#include "game/care/bathroom/bathroomLogic.hpp"
#include "game/care/kitchen/kitchenLogic.hpp"

#include <functional>

namespace paw::test {
namespace {

using Hub = MainButtonsLogic;

struct CareButtons : ButtonsFixture {
    // The hub's own part: the relays the care starters make are played by hand here.
    void SetUp() override {
        ButtonsFixture::SetUp();
        hub().kitchenLogicS = nullptr;
        hub().BathroomLogicS = nullptr;
    }
    // Needs a closed menu, because the press has to count from 0 to 1. A failed ASSERT here leaves
    // only this helper, not the calling test.
    void openRoom(int house) {
        hub().setActionButtonLogicForHouse(house);
        press();
        ASSERT_EQ(hub().clickCount, 1);
    }
};

TEST_F(CareButtons, AShowerPressEndToEnd) {
    openRoom(4);
    ASSERT_TRUE(game.tap("ShowerB_2"));
    EXPECT_EQ(hub().clickCount, 1) << "the handler hands over with the menu counted open";
    // The bathroom closes the menu, starts the loop and reports it.
    hub().onActionButtonClickHouses();
    EXPECT_EQ(hub().clickCount, 0);
    hub().onShowerClicked();
    EXPECT_TRUE(hub().showerClicked);
    EXPECT_EQ(hub().clickCount, 0) << "the relay's own closing press counted it back to 0";
    game.frame();
    EXPECT_EQ(layoutState(), "bathroomClose");
    hub().dogPlayLogicS = nullptr; // the hub's side: the pet's shower end shows its back arrow itself
    press();
    EXPECT_FALSE(hub().showerClicked);
    EXPECT_FALSE(pressHandling(hub().ActionButton.get())) << "locked until the video player resets it";
}

TEST_F(CareButtons, TheKitchenClosesWithCloseItemsAndTheRelayFindsTheMenuCounted) {
    openRoom(2);
    game.advance(0.3);
    ASSERT_TRUE(game.tap("FoodB_2"));
    hub().closeItemsForHouse();
    // closeItemsForHouse starts the closing but leaves the counter at 1, where a closing press
    // would have brought it to 0. The food relay therefore meets a 1, the shower relay above a 0.
    EXPECT_EQ(hub().clickCount, 1);
    hub().onFoodGiveClicked();
    EXPECT_TRUE(hub().foodGiveClicked);
    game.frame();
    EXPECT_EQ(layoutState(), "kitchenClose");
    hub().onWaterGiveClicked();
    EXPECT_FALSE(hub().waterGiveClicked) << "a relay while the menu closes marks nothing";
}

TEST_F(CareButtons, TheToiletLeavesTheNextPressAClosingOne) {
    openRoom(4);
    hub().onClickToiletBtn();
    EXPECT_TRUE(hub().toiletWindow_NOFF->activeSelf());
    EXPECT_EQ(hub().clickCount, 1);
    game.advance(0.4);
    press();
    EXPECT_EQ(hub().clickCount, 0);
}

// During the tutorial a care button takes its press only at its own step.
TEST_F(CareButtons, TutorialBranchesOnlyAtTheirSteps) {
    // Equal `step` and `next` mean that the press is ignored at that step.
    struct Row {
        void (Hub::*handler)();
        int step, next;
    };
    // Neighbouring buttons are tried at the same step: at 30 the tooth button moves on to 300
    // while the shower stays, and at 42 the flea button moves on to 400 while the ticks stay.
    const Row rows[] = {
        {&Hub::onClickFood, 19, 20},      {&Hub::onClickFood, 20, 20},     {&Hub::onToothClickNew, 30, 300},
        {&Hub::onFleelClickNew, 42, 400}, {&Hub::onFleelClickNew, 41, 41}, {&Hub::onClickWater, 48, 49},
        {&Hub::onSnackClick, 63, 64},     {&Hub::onSnackClick, 19, 19},    {&Hub::onShowerClickNew, 30, 30},
        {&Hub::onTickClickNew, 42, 42},
    };
    DogPlayLogic::tutorialRunning = true;
    press();
    for (const Row& r : rows) {
        SCOPED_TRACE(r.step);
        tutorialStep() = r.step;
        // The play history keeps growing from row to row, so each row compares against its own
        // starting count.
        const size_t clicks = playsOf("click");
        (hub().*r.handler)();
        EXPECT_EQ(tutorialStep(), r.next);
        EXPECT_EQ(playsOf("click") - clicks, r.next != r.step ? 1u : 0u) << "other presses are silent";
    }
}

TEST_F(CareButtons, PressesOutsideTheMenuGuardAreIgnored) {
    hub().onClickFood();
    hub().onToothClickNew();
    EXPECT_FALSE(hub().toothClicked) << "the menu is closed";
    // The room is still the living room, so it is the open menu that lets the tooth press through,
    // not the bathroom.
    press();
    hub().onToothClickNew();
    EXPECT_TRUE(hub().toothClicked) << "marked whether or not the relay ran";
}

} // namespace
} // namespace paw::test
