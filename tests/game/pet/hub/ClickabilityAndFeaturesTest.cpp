/*
 * Checks which of the hub's buttons can be clicked or are shown, and what happens when a feature
 * is still locked. A button has two switches, its image's hit testing and its own press handling,
 * and the tests read them separately. A feature's handler either shows the shared window with a
 * feature number or starts the toy, depending on the breed and the saved unlock state.
 */
#include "tests/game/pet/hub/ButtonsFixture.hpp"

#include "game/pet/rooms/SwitchHousesLogic.hpp"
#include "game/shop/lockedFeature.hpp"

#include <vector>

namespace paw::test {
namespace {

using Hub = MainButtonsLogic;

struct Clickability : ButtonsFixture {
    // Built anew on each call from the hub's references, so the locking and the restoring checks
    // go over the same buttons. The pointers are borrowed.
    std::vector<engine::GameObject*> listed() {
        Hub& h = hub();
        return {h.talkBtn.get(),        h.TranslatorBtn.get(), h.ShopB.get(),         h.WriteTalkB.get(),
                h.PlayGamesB.get(),     h.ActionButton.get(),  h.InviteWalkBtn.get(), h.FleeB_1.get(),
                h.FoodB_2.get(),        h.BoneB_4.get(),       h.ShowerB_2.get(),     h.toolsBtn.get(),
                h.achivementsBtn.get(), h.activitesBtn.get(),  h.cameraBtn.get()};
    }
};

TEST_F(Clickability, NotClickableThenClickableRestoresEveryButtonAndTheHelper) {
    // Turns off the action button's press handling beforehand, so that the final loop shows
    // setAllButtonsClickable bringing it back and not merely leaving it alone.
    hub().setActionBtnClickable(false);
    hub().setAllButtonsNotClickable();
    EXPECT_FALSE(hub().helperObject->activeSelf());
    for (engine::GameObject* b : listed())
        EXPECT_FALSE(hitTesting(b)) << b->name();
    EXPECT_FALSE(pressHandling(hub().FoodB_2.get()));
    EXPECT_TRUE(pressHandling(hub().talkBtn.get())) << "the talk button keeps its press handling";
    hub().setAllButtonsClickable();
    EXPECT_TRUE(hub().helperObject->activeSelf());
    for (engine::GameObject* b : listed()) {
        EXPECT_TRUE(hitTesting(b)) << b->name();
        EXPECT_TRUE(pressHandling(b)) << b->name();
    }
}

TEST_F(Clickability, EverythingFollowsTheArgumentExceptTheHelper) {
    SwitchHousesLogic& rooms = *hub().switchHousesLogicS;
    // Remembered instead of assumed: the rule is that the helper stays as it was, whether shown or
    // hidden.
    const bool helperShown = hub().helperObject->activeSelf();
    auto& cameraImage = *hub().cameraBtn->getComponent<engine::Image>();
    hub().setEverythingClickable(false);
    EXPECT_FALSE(rooms.isClickableSwitcher());
    EXPECT_FALSE(cameraImage.enabled());
    EXPECT_FALSE(hitTesting(hub().coinsBtn.get()));
    EXPECT_FALSE(hitTesting(hub().talkBubbleDog.get()));
    EXPECT_EQ(hub().helperObject->activeSelf(), helperShown);
    hub().setEverythingClickable(true);
    EXPECT_TRUE(rooms.isClickableSwitcher());
    EXPECT_TRUE(cameraImage.enabled());
    EXPECT_TRUE(hitTesting(hub().trippleButton.get()));
    EXPECT_EQ(hub().helperObject->activeSelf(), helperShown);
}

TEST_F(Clickability, ShowAllButtonsBringsBackNoCareButton) {
    // Hiding everything first makes the checks below show what showAllButtons itself brings back.
    // The care buttons belong to a room's menu and stay hidden until that menu opens.
    hub().hideAllButtons();
    hub().showAllButtons();
    EXPECT_TRUE(hub().ShopB->activeSelf());
    EXPECT_TRUE(hub().SendGiftBtn->activeSelf());
    for (engine::GameObject* care : {hub().FoodB_2.get(), hub().ShowerB_2.get(), hub().BoneB_4.get()})
        EXPECT_FALSE(care->activeSelf()) << care->name();
}

TEST_F(Clickability, TheGardenTutorialLeavesOnlyFlowersClickable) {
    hub().setButtonsStateForGardenTutorial(true);
    EXPECT_TRUE(hitTesting(hub().flowerBtn.get()));
    for (engine::GameObject* b :
         {hub().butterflyBtn.get(), hub().fertBtn.get(), hub().toolsBtn.get(), hub().ActionButton.get()})
        EXPECT_FALSE(hitTesting(b)) << b->name();
    hub().setButtonsStateForGardenTutorial(false);
    for (engine::GameObject* b : {hub().flowerBtn.get(), hub().butterflyBtn.get(), hub().fertBtn.get(),
                                  hub().toolsBtn.get(), hub().ActionButton.get()})
        EXPECT_TRUE(hitTesting(b)) << b->name();
}

struct LockedFeatures : ButtonsFixture {
    // Tells something only while the window is shown, as the number of the last feature can still
    // be there after hiding. The table test below asks for it only in that case.
    int windowFeature() { return hub().LockedFeature_NOFF->getComponent<lockedFeature>()->featureID; }
    bool windowShown() { return hub().LockedFeature_NOFF->activeSelf(); }
    // The pet's touch zones, which the scene of the pet provides.
    engine::GameObject& touchZones() {
        // Each call makes a new object and points the hub at it, so a test calls this once and
        // keeps the reference.
        engine::GameObject& zones = world().createObject("reactionHeadBody");
        hub().reactionHeadBody = &zones;
        return zones;
    }
};

TEST_F(LockedFeatures, TheParrotAtLevelOneShowsTheWindowAndKeepsTheMenuOpen) {
    // The parrot is expected to be locked at this level; a different starting level should stop
    // the test here and not confuse the checks below.
    ASSERT_EQ(ReturnInfo::Instance()->currentLevelGet(), 1);
    press();
    ASSERT_TRUE(game.tap("parrotGameB_7"));
    EXPECT_TRUE(windowShown());
    EXPECT_EQ(windowFeature(), 7);
    EXPECT_EQ(hub().clickCount, 1);
    EXPECT_FALSE(hub().parrotClicked);
    // Half a second is longer than a closing takes, so finding the menu shown means that no
    // closing was started.
    game.advance(0.5);
    EXPECT_EQ(layoutState(), "livingShown") << "the menu stays open";
}

TEST_F(LockedFeatures, ALockedBoneLeavesThePetTouchable) {
    engine::GameObject& zones = touchZones();
    press();
    hub().onBoneClick();
    EXPECT_TRUE(windowShown());
    EXPECT_EQ(windowFeature(), 14) << "the border collie's bone";
    EXPECT_TRUE(zones.activeSelf());
    // The bone's handler closes the menu before it tests the unlock, so the counter is 0 even
    // though nothing started. The parrot's handler leaves it at 1 when locked.
    EXPECT_EQ(hub().clickCount, 0) << "the menu closed before the unlock test";
}

TEST_F(LockedFeatures, TheBreedPicksTheFeature) {
    struct Row {
        std::string breed;
        void (Hub::*handler)();
        int feature; // -1: unlocked, no window
    };
    const Row rows[] = {
        {"shibainu", &Hub::onBoneClick, 15},
        {"shibainu", &Hub::onCatToyClick, 19},
        {"bordercolli", &Hub::onCatToyClick, 18},
        {"cassy", &Hub::onBoneClick, -1},
    };
    engine::GameObject& zones = touchZones();
    for (const Row& r : rows) {
        SCOPED_TRACE(r.breed);
        ReturnInfo::getBreed = r.breed;
        // The window of the previous row is put away and the menu counted open again, since the
        // handlers close it. Setting the counter directly skips the layout, which this test does
        // not look at.
        hub().LockedFeature_NOFF->setActive(false);
        hub().clickCount = 1;
        (hub().*r.handler)();
        EXPECT_EQ(windowShown(), r.feature >= 0);
        if (r.feature >= 0) {
            EXPECT_EQ(windowFeature(), r.feature);
        }
        // The locked rows (15, 19, 18) leave the zones active. The unlocked one hides them, and as
        // nothing here shows them again it has to stay the last row.
        EXPECT_EQ(zones.activeSelf(), r.feature >= 0) << "hidden only while the unlocked toy runs";
    }
}

TEST_F(LockedFeatures, AnUnlockedParrotStartsAndTheActionButtonEndsIt) {
    // The key ends in the feature's number, the same 7 the window shows for the locked parrot.
    ReturnInfo::Instance()->E3saveInt("featureState7", 1);
    press();
    hub().onParrotGameClicked();
    EXPECT_TRUE(hub().parrotClicked);
    EXPECT_FALSE(windowShown());
    EXPECT_EQ(hub().clickCount, 0);
    hub().onActionButtonClick();
    EXPECT_FALSE(hub().parrotClicked);
}

} // namespace
} // namespace paw::test
