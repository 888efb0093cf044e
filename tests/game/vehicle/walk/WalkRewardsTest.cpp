/*
 * Covers what a walk pays: coins, XP and minutes, the doubling during a party, and when these are
 * banked. Values gathered on the walk (coinsGot, minutesWalked, showLargeXP) are compared with the
 * balance and the save file, which change only at a stop, a pause or on leaving. The sampling is
 * cancelled in SetUp, so a stop happens only where a test asks for it and cannot grant XP early.
 */
#include "tests/game/vehicle/walk/WalkFixture.hpp"

#include "game/cloud/CloudGet.hpp"
#include "game/core/hub/ReturnInfoKeys.hpp"
#include "platform/save/PreferenceStore.hpp"
#include "platform/save/SaveFile.hpp"

namespace paw::test {
namespace {

struct WalkRewards : WalkFixture {
    void SetUp() override {
        WalkFixture::SetUp();
        enterWalk();
        game.frame();
        walk->cancelInvoke("hasChangedPosition");
    }
    // Makes a pickup as it would be after falling for a frame. The prefab leaves realWalkLogic and
    // copyOf unset, so both are filled in here before the touch is used.
    coinOnTouchWalkR& fallen(const engine::Prefab& templ) {
        engine::GameObject& p = world().instantiate(templ, &walk->CoinGeneratorTrans->transform());
        p.setActive(true);
        auto& touch = *p.getComponent<coinOnTouchWalkR>();
        touch.realWalkLogic = walk;
        touch.copyOf = templ;
        game.frame();
        return touch;
    }
    int xp() { return game.saveFile().loadInt(keys::forBreed(keys::currentxp, breeds::borderCollie)); }
    int metersToday() { return game.saveFile().loadInt(keys::metersToday); }
};

TEST_F(WalkRewards, MoreThanFiveCoinsInOneWalkEndTheFirstTimeHand) {
    for (const auto& [coins, picked] : {std::pair{5, 0}, std::pair{6, 1}}) {
        SCOPED_TRACE(coins);
        game.preferences().setInt(keys::coinsPicked, 0);
        // Counter and preference both start over, so the second round really needs its own six
        // pickups to set the flag.
        walk->coinsGot = 0;
        for (int i = 0; i < coins; ++i)
            walk->onCoinPickupTouch();
        EXPECT_EQ(walk->textCoins->text(), std::to_string(coins));
        EXPECT_EQ(game.preferences().getInt(keys::coinsPicked, 0), picked);
    }
}

TEST_F(WalkRewards, InAPartyACoinCountsTwoWithTheNoticeAndAnXpPickupTwice) {
    walk->doubleCoinsNotice = &made("doubleCoinsNotice");
    walk->doubleCoinsNotice->setActive(false);
    walk->setPartyActive();
    EXPECT_EQ(game.analytics().count("RealWalkSocialPartyStarted_Android"), 1u);
    fallen(walk->CoinTempl).callOnAutoPicker();
    EXPECT_EQ(walk->coinsGot, 2);
    EXPECT_EQ(walk->textCoins->text(), "2");
    EXPECT_TRUE(walk->doubleCoinsNotice->activeSelf());
    EXPECT_EQ(pickups(), 2) << "the twin flies to the pile too";
    fallen(walk->xPtempl).callOnAutoPickerXp();
    // Two entries of the same amount wait in the list; nothing reaches the save file before
    // onStop.
    EXPECT_EQ(walk->showLargeXP.size(), 2u);
    const int one = walk->showLargeXP.front();
    EXPECT_GT(one, 0);
    const int before = xp();
    walk->onStop();
    EXPECT_EQ(xp(), before + 2 * one) << "granted at the stop";
    EXPECT_TRUE(walk->showLargeXP.empty());
}

TEST_F(WalkRewards, ATakenPickupIsTakenOnce) {
    coinOnTouchWalkR& coin = fallen(walk->CoinTempl);
    coin.callOnAutoPicker();
    // The first call leaves the pickup on its way to the pile, so a second touch is possible and
    // must not count.
    coin.callOnAutoPicker();
    EXPECT_EQ(walk->coinsGot, 1);
}

TEST_F(WalkRewards, ThePartyEndsAtAnHourWalkedAndTheNextOneAtTwo) {
    walk->partyBanner = &made("partyBanner");
    walk->partyEndNotice = &made("partyEndNotice");
    walk->partyEndNotice->setActive(false);
    for (float limit : {3600.f, 7200.f}) {
        SCOPED_TRACE(limit);
        walk->setPartyActive();
        EXPECT_TRUE(walk->partyBanner->activeSelf());
        // Half a second short of the limit, so the next second crosses it: 3599.5 to 3600.5, then
        // 7199.5 to 7200.5. In the second round the hour mark lies in the past and must not end
        // the new party.
        walkedSoFar(limit - 0.5f);
        EXPECT_TRUE(walk->getPartyActive());
        game.advance(1);
        EXPECT_FALSE(walk->getPartyActive());
        EXPECT_FALSE(walk->partyBanner->activeSelf());
        EXPECT_TRUE(walk->partyEndNotice->activeSelf());
        // Hidden again, so the second round has to show the notice itself.
        walk->partyEndNotice->setActive(false);
    }
}

TEST_F(WalkRewards, APauseBanksTheWalkSoFarAndTheBackButtonOnlyTheRest) {
    const int start = coins();
    walk->coinsGot = 3;
    walk->minutesWalked = 2;
    walk->showLargeXP = {5};
    const int xpBefore = xp();
    game.pause();
    game.resume();
    EXPECT_EQ(coins(), start + 3);
    EXPECT_EQ(metersToday(), 2);
    EXPECT_EQ(game.saveFile().loadInt(keys::metersAllTime), 2);
    EXPECT_EQ(xp(), xpBefore + 5) << "the waiting XP too";
    // coinsGot is the total of the walk, not what came since the pause. Of the 4 coins 3 are
    // banked already, so leaving adds 1; of the 3 minutes it likewise adds 1.
    walk->coinsGot = 4;
    walk->minutesWalked = 3;
    walk->goBackToMainActivitiy();
    EXPECT_EQ(coins(), start + 4);
    EXPECT_EQ(metersToday(), 3);
    // Both hooks run once more with unchanged totals, so there is nothing left to add.
    hooks->saveCoinsOnExit();
    hooks->saveMinutesWalkedToday();
    EXPECT_EQ(coins(), start + 4) << "leaving twice banks once";
    EXPECT_EQ(metersToday(), 3);
}

TEST_F(WalkRewards, DuringAPartyTheBackButtonAsksFirstAndConfirmingClosesTheParty) {
    walk->partyCancelConfirm = &made("partyCancelConfirm");
    walk->partyCancelConfirm->setActive(false);
    *CloudGet::partyMembers = {"a"};
    walk->coinsGot = 2;
    const int start = coins();
    // With a party member present, this only opens the question; neither the coins nor the party
    // change until goBackToMainActivitiyNow.
    walk->goBackToMainActivitiy();
    EXPECT_TRUE(walk->partyCancelConfirm->activeSelf());
    EXPECT_EQ(coins(), start) << "still walking";
    walk->goBackToMainActivitiyNow();
    EXPECT_TRUE(CloudGet::partyMembers->empty());
    EXPECT_EQ(coins(), start + 2);
    runUntil([this] { return inScene(sceneNames::MainActivity); }, 5);
}

} // namespace
} // namespace paw::test
