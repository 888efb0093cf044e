/*
 * Drives the action button through the hub's press handlers and checks what follows in the
 * counter, the menu's layout state, the care flags and the button's own lock. The fixture's
 * press() runs the handler and then one frame, so the layout has followed by the time a test reads
 * it. Tests that only look at the hub null dogPlayLogicS first. The later tests cover the room
 * number, the second handler onActionButtonClick and the closing made by random events.
 */
#include "tests/game/pet/hub/ButtonsFixture.hpp"

#include "platform/audio/AudioMixer.hpp"
#include "platform/audio/AudioService.hpp"

#include <functional>

namespace paw::test {
namespace {

using Hub = MainButtonsLogic;

struct ActionButton : ButtonsFixture {
    // The parrot's flag is not among these six, so a running parrot game does not show up here.
    bool anyCareFlag() {
        const Hub& h = hub();
        return h.fleaClicked || h.tickClicked || h.showerClicked || h.toothClicked || h.foodGiveClicked ||
               h.waterGiveClicked;
    }
    // Reads the button's interactable state, not its image's hit testing. The hub can switch one
    // without the other, so a test has to ask for the one it means.
    bool isActionPressable() { return pressHandling(hub().ActionButton.get()); }
};

TEST_F(ActionButton, PressesFromRestOpenAndCloseTheRoomMenu) {
    EXPECT_EQ(layoutState(), "rest");
    EXPECT_TRUE(layout().getBool(Hub::isReseted));
    press();
    EXPECT_EQ(hub().clickCount, 1);
    EXPECT_EQ(layoutState(), "livingOpen");
    EXPECT_TRUE(hub().livingRoomClicked);
    EXPECT_TRUE(world().find("parrotGameB_7")) << "the living room's buttons are shown";
    EXPECT_FALSE(world().find("FoodB_2")) << "not the kitchen's";
    press();
    EXPECT_EQ(hub().clickCount, 0);
    EXPECT_EQ(layoutState(), "livingClose");
    EXPECT_TRUE(layout().getBool(Hub::stopClicks)) << "sub-buttons wait while the menu closes";
    // 0.4 seconds outlast the closing animation. Only then does the layout reach rest, stopClicks
    // clear and the room's buttons hide.
    game.advance(0.4);
    EXPECT_EQ(layoutState(), "rest");
    EXPECT_FALSE(layout().getBool(Hub::stopClicks));
    EXPECT_FALSE(world().find("parrotGameB_7"));
    press();
    EXPECT_EQ(hub().clickCount, 1) << "and opens again";
}

// What one action-button press does from each state of the counter and the flags.
struct Case {
    // `before` puts the hub into the row's state, `counter` is the clickCount expected after one
    // press, and `check` gets the fixture for whatever else that row has to show.
    const char* name;
    std::function<void(Hub&)> before;
    int counter;
    std::function<void(ActionButton&)> check;
};

TEST_F(ActionButton, OnePressFromEachStateOfTheCounter) {
    // The hub alone: no routine runs, so the pet's ends of routines stay out.
    hub().dogPlayLogicS = nullptr;
    const Case cases[] = {
        {"a stray 3 reopens", [](Hub& h) { h.clickCount = 3; }, 1,
         [](ActionButton& t) { EXPECT_EQ(t.layoutState(), "livingOpen"); }},
        {"the flea loop ends with the pet's line", [](Hub& h) { h.fleaClicked = h.tickClicked = true; }, 0,
         [](ActionButton& t) {
             EXPECT_FALSE(t.anyCareFlag()) << "all care flags clear";
             EXPECT_EQ(t.layoutState(), "rest") << "the menu stays closed";
             EXPECT_TRUE(t.isActionPressable());
         }},
        {"shower locks", [](Hub& h) { h.showerClicked = true; }, 0,
         [](ActionButton& t) { EXPECT_FALSE(t.isActionPressable()); }},
        {"tooth locks", [](Hub& h) { h.toothClicked = true; }, 0,
         [](ActionButton& t) { EXPECT_FALSE(t.isActionPressable()); }},
        {"food locks", [](Hub& h) { h.foodGiveClicked = true; }, 0,
         [](ActionButton& t) { EXPECT_FALSE(t.isActionPressable()); }},
        {"water locks", [](Hub& h) { h.waterGiveClicked = true; }, 0,
         [](ActionButton& t) {
             // The press clears the flag and locks the button in one go, so the lock is what
             // remains of the routine.
             EXPECT_FALSE(t.isActionPressable());
             EXPECT_FALSE(t.anyCareFlag());
         }},
        {"ticks only clear their flag", [](Hub& h) { h.tickClicked = true; }, 1,
         [](ActionButton& t) {
             // A tick flag alone does not use up the press: the counter goes from 0 to 1 and the
             // menu opens. With the flea flag set as well, the flea row applies instead and the
             // counter ends at 0.
             EXPECT_FALSE(t.hub().tickClicked);
             EXPECT_EQ(t.layoutState(), "livingOpen") << "the counter moves as from rest";
         }},
        {"asleep only the wake-me-up prompt", [](Hub& h) { h.onSleepClicked(); }, 7,
         [](ActionButton& t) { EXPECT_EQ(t.layoutState(), "rest"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The rows share one hub, so the lock, flags, sleep and open menu a row may leave are
        // undone first. Without this "tooth locks" would start with the button already locked by
        // the shower row. The frame lets the layout take in the closing, and `before` comes last
        // so that the reset does not wipe it.
        hub().setActionTotallyReset();
        hub().allBoolToMainFalse();
        hub().onWakeUpClicked();
        hub().hideAllBtnsNewForced();
        game.frame();
        c.before(hub());
        press();
        EXPECT_EQ(hub().clickCount, c.counter);
        c.check(*this);
    }
}

TEST_F(ActionButton, ALockedButtonWaitsForTheTotalReset) {
    hub().dogPlayLogicS = nullptr; // no routine runs
    hub().showerClicked = true;
    press();
    ASSERT_FALSE(isActionPressable());
    EXPECT_FALSE(hub().isActionBtnActive());
    // Passes if the tap is refused, and also if it lands but leaves the counter at 0. Only a tap
    // that lands and counts is an error.
    EXPECT_FALSE(game.tap("ActionButton") && hub().clickCount != 0) << "a locked button does not count";
    hub().setActionTotallyReset();
    EXPECT_TRUE(hub().isActionBtnActive());
    EXPECT_TRUE(game.tap("ActionButton"));
    EXPECT_EQ(hub().clickCount, 1);
}

TEST_F(ActionButton, TheBusyLookLastsUntilTheButtonIsBack) {
    auto& image = *hub().ActionButton->getComponent<engine::Image>();
    hub().setActionBtnBusy();
    game.frame();
    EXPECT_EQ(image.activeSprite(), Hub::busyicon);
    EXPECT_FALSE(isActionPressable());
    hub().setActionTotallyReset();
    game.frame();
    EXPECT_EQ(image.activeSprite(), Hub::actionbtn);
    EXPECT_TRUE(isActionPressable());
}

TEST_F(ActionButton, ClosingAtRestOnlyShowsTheResetSound) {
    ASSERT_FALSE(hub().resetedSFX->activeSelf());
    hub().closeItemsForHouse();
    game.frame();
    EXPECT_TRUE(hub().resetedSFX->activeSelf());
    EXPECT_EQ(layoutState(), "rest");
    press();
    EXPECT_EQ(layoutState(), "livingOpen") << "no closing trigger was left pending";
}

TEST_F(ActionButton, RoomsOutsideOneToSevenKeepTheRoom) {
    // Room 4 is set first because the fixture starts in room 1, where a fallback to the first room
    // would go unnoticed. 0 and 8 lie just outside the range.
    hub().setActionButtonLogicForHouse(4);
    for (int house : {0, 8, -1}) {
        hub().setActionButtonLogicForHouse(house);
        EXPECT_EQ(hub().actionButtonSetLogic, 4) << house;
    }
    press();
    EXPECT_EQ(layoutState(), "bathroomOpen");
    EXPECT_TRUE(world().find("ShowerB_2"));
}

TEST_F(ActionButton, TheSecondHandlerLeavesASleepingPetAtSeven) {
    hub().onSleepClicked();
    hub().onActionButtonClick();
    EXPECT_EQ(hub().clickCount, 7);
    EXPECT_FALSE(anyCareFlag());
    // The 1 after waking shows that the sleeping 7 is gone by then; the handler does not count on
    // from it.
    hub().onWakeUpClicked();
    hub().onActionButtonClick();
    EXPECT_EQ(hub().clickCount, 1);
}

TEST_F(ActionButton, TheSecondHandlerDoesNotCountWhileTheBinIsShown) {
    hub().trashy->setActive(true);
    hub().onActionButtonClick();
    EXPECT_EQ(hub().clickCount, 0);
}

TEST_F(ActionButton, RandomEventsCloseOnlyAnOpenMenuOutsideTheTutorial) {
    hub().hideHouseButtonsActionRandomEvents();
    EXPECT_EQ(hub().clickCount, 0) << "closed stays closed";
    press();
    // The flag is static and outlives the test object, so the fixture's TearDown clears it as
    // well, even when a test stops early.
    DogPlayLogic::tutorialRunning = true;
    hub().hideHouseButtonsActionRandomEvents();
    EXPECT_EQ(hub().clickCount, 1);
    DogPlayLogic::tutorialRunning = false;
    hub().hideHouseButtonsActionRandomEvents();
    EXPECT_EQ(hub().clickCount, 0);
}

} // namespace
} // namespace paw::test
