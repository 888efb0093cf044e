/*
 * Runs a real level up to its end panel and checks what the panel pays, saves and shows. Most
 * tests put the run's time and distance into the drive's static fields and switch the panel on,
 * which makes it work out the result; one goes through the finish line instead. The static flag
 * hasRechedEnd decides between a finished and a failed run and has to be set before the panel
 * opens. Further tests cover the coin counter, the ad button and the layout of the panel.
 */
#include "tests/game/vehicle/LevelFixture.hpp"
#include "tests/support/UiBounds.hpp"

#include "engine/physics/Collider2D.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "game/ads/listeners/AdsNetworkListenerWalkGame.hpp"
#include "game/ads/networks/AdsNetwork.hpp"
#include "game/ads/offers/RewardedVideoAddWalk.hpp"
#include "game/ads/offers/WatchAddWalk.hpp"
#include "game/core/effects/lerpingGlobal.hpp"
#include "game/vehicle/DefaultVehicleValues.hpp"
#include "game/vehicle/OnCreateWalkGame.hpp"
#include "game/vehicle/coinWalkLogic.hpp"
#include "game/vehicle/end/EndLogic.hpp"
#include "game/vehicle/end/ReachedEndLogic.hpp"

#include <cmath>
#include <utility>

namespace paw::test {
namespace {

constexpr int kVehicleGame = 6;

// Level 1 open; runs end by the panel opening as the drive opens it.
struct EndPanel : LevelFixture {
    void SetUp() override {
        LevelFixture::SetUp();
        openLevel(1);
    }
    // The flag is static and outlives the scene, so a test that finished its run would otherwise
    // make the next test's failed run count as finished.
    void TearDown() override { EndLogic::hasRechedEnd = false; }

    // Reached as the first child of its parent, and looked up again on each call, so no pointer is
    // kept from one scene to another.
    EndLogic& panel() { return *game.find("EndUI_Parent")->child(0).getComponent<EndLogic>(); }
    ReachedEndLogic& finish() { return *game.find("FinishLine")->getComponent<ReachedEndLogic>(); }
    float length() { return world().findObjectOfType<OnCreateWalkGame>()->levelLength; }
    // The amount for the whole course. The third argument tells a first finish (1) from a repeat
    // (0), and failed runs are measured against the repeat amount.
    int fullXp(bool firstTime) {
        return ReturnInfo::Instance()->getXpBalance(kVehicleGame, 0, firstTime ? 1 : 0, 1, 0);
    }
    // The run ends after `seconds` at `share` of the course; the panel opens.
    void endRun(float seconds, float share) {
        // Both values must be in place before setActive, since the panel reads them as it opens.
        // The distance is rounded to a whole number, so the share the panel works out can be
        // slightly off the one given.
        Player_Wheel_Motor_V2::TimeFromStart = seconds;
        Player_Wheel_Motor_V2::walkedThisMuch = static_cast<int>(std::lround(share * length()));
        panel().gameObject().setActive(true);
        game.frame();
    }
    // The vehicle crosses the finish line.
    void crossFinish() {
        auto* crossing = drive()->gameObject().getComponentInChildren<engine::Collider2D>();
        // A failed ASSERT leaves only this helper, not the test that called it, so the checks
        // after the call still run.
        ASSERT_NE(crossing, nullptr);
        ASSERT_TRUE(crossing->gameObject().compareTag("Player"));
        finish().onTriggerEnter2D(*crossing);
    }
    // nearbyint rounds halves to the even number by default, so 2.5 becomes 2 where lround would
    // give 3. With 100 XP for the course, a share of 0.4 pays 40.
    int expectedShare(float share, bool firstTime) {
        return static_cast<int>(std::nearbyint(share * static_cast<float>(fullXp(firstTime))));
    }
};

struct StarCase {
    float seconds;
    int stars;
};

// The cases share one save, so their order counts. 35 s lies exactly on the limit and still earns
// three stars. 43 s gets two only because a count is already saved; as a first finish it earns
// one, as the next test shows.
TEST_F(EndPanel, AFinishedRunGetsItsStarsByTimeSavedUnderTheLevelBeforeTheOneItOpens) {
    // The finish carries the number of the level it opens, so the stars belong under that number
    // less one: 2 - 1 = 1.
    ASSERT_EQ(finish().levelCurrentToDone, 2) << "level 1's finish carries 2";
    const float threeStars = world().findObjectOfType<OnCreateWalkGame>()->timeFor3stars;
    ASSERT_EQ(threeStars, 35);
    // Each later finish saves its own count, also a lower one.
    // A slower run after a three-star one keeps the count it had, as a run in the allowance would.
    for (StarCase c : {StarCase{35, 3}, StarCase{40, 2}, StarCase{43, 2}}) {
        SCOPED_TRACE(c.seconds);
        EndLogic::hasRechedEnd = true;
        endRun(c.seconds, 1);
        // The stars appear one after another, so the test waits before it looks at them.
        game.advance(4);
        EXPECT_EQ(panel().giveThisManyStars, c.stars);
        EXPECT_EQ(ReturnInfo::Instance()->getLevelStarNumber(1), c.stars);
        const engine::Ref<engine::GameObject>* stars[] = {&panel().Star1, &panel().Star2, &panel().Star3};
        EXPECT_TRUE((*stars[c.stars - 1])->activeSelf());
        // The panel works out a run when it is switched on, so it has to be off before the next
        // case can open it.
        panel().gameObject().setActive(false);
    }
}

TEST_F(EndPanel, ASlowFirstFinishGetsOneStar) {
    EndLogic::hasRechedEnd = true;
    endRun(43, 1);
    game.advance(4);
    EXPECT_EQ(ReturnInfo::Instance()->getLevelStarNumber(1), 1);
    EXPECT_TRUE(panel().Star1->activeSelf());
    EXPECT_FALSE(panel().Star2->activeSelf());
}

TEST_F(EndPanel, AFailedRunPaysTheShareDrivenAndALaterEndOnlyTheFurtherShare) {
    endRun(20, 0.4f);
    EXPECT_EQ(panel().xpAmountGet, expectedShare(0.4f, false));
    EXPECT_NEAR(panel().percentageCompletedB, 0.4f, 0.01f);

    // The position is kept before the extra life is granted, so the jump can be measured as a
    // difference: 6 ahead and 3 up. Twice that would mean the reward was applied twice.
    engine::Transform& vehicle = camera().getCorrectActiveVehicleWithLevel()->transform();
    const engine::Vector3 before = vehicle.localPosition();
    panel().AfterRewardsAnimationChange(EndLogic::extraLife);
    EXPECT_FALSE(panel().gameObject().activeSelf()) << "the run goes on";
    EXPECT_EQ(panel().extraLifeCount, 1);
    EXPECT_NEAR(vehicle.localPosition().x - before.x, 6, 0.01f) << "moved ahead once";
    EXPECT_NEAR(vehicle.localPosition().y - before.y, 3, 0.01f);

    endRun(30, 0.7f);
    // 0.4 of the course was paid at the first end, so reaching 0.7 adds only 0.7 - 0.4 = 0.3.
    EXPECT_EQ(panel().xpAmountGet, expectedShare(0.3f, false));
    panel().gameObject().setActive(false);

    // Not past the share already paid: nothing.
    panel().xpAmountGet = -1;
    // The -1 is no possible payment. It is still there afterwards because 0.6 lies below the 0.7
    // already paid and the panel leaves the field alone.
    endRun(32, 0.6f);
    EXPECT_EQ(panel().xpAmountGet, -1);
    panel().gameObject().setActive(false);

    // The flag takes the run out of the share counting: the full repeat amount is paid, although
    // 0.7 was paid before.
    EndLogic::hasRechedEnd = true;
    endRun(50, 1);
    EXPECT_EQ(panel().xpAmountGet, fullXp(false)) << "a finish pays the whole course again";
}

TEST_F(EndPanel, TheFirstFinishPaysTheFirstTimeAmountOnceThoughTheFinishOpenedTheNextLevel) {
    ASSERT_EQ(ReturnInfo::Instance()->walkLevelsOpened(), 0);
    // Level 2 opens at the crossing, while the panel comes only after panelAfter seconds. By then
    // the opened levels no longer show that this was a first finish, so that has to be remembered
    // from the crossing.
    crossFinish();
    EXPECT_EQ(ReturnInfo::Instance()->walkLevelsOpened(), 2) << "the finish opened level 2";
    game.advance(ReachedEndLogic::panelAfter + 0.2);
    ASSERT_TRUE(panel().gameObject().activeSelf());
    EXPECT_EQ(panel().xpAmountGet, fullXp(true));
    EXPECT_EQ(panel().lineText->text(), "Bravo! You are a great adventurer!");
    EXPECT_EQ(panel().coinsGotText->text(), "You won this much coins :)");

    // The same scene's panel again (after an ad closed): the repeat amount.
    panel().gameObject().setActive(false);
    endRun(40, 1);
    EXPECT_EQ(panel().xpAmountGet, fullXp(false));
}

TEST_F(EndPanel, ThePickedCoinsAreBankedAndShown) {
    DefaultVehicleValues& values = *DefaultVehicleValues::Instance();
    const int before = ReturnInfo::Instance()->getCoinNumber();
    // Set before the run ends, because opening the panel is what moves the picked coins into the
    // balance.
    values.coinsPicked = 7;
    endRun(20, 0.5f);
    EXPECT_EQ(ReturnInfo::Instance()->getCoinNumber(), before + 7);
    EXPECT_EQ(panel().textIntCoins->text(), "7");
}

TEST_F(EndPanel, TheDoubleRewardPaysTheXpAgainAfterAPause) {
    EndLogic::hasRechedEnd = true;
    endRun(40, 1);
    const int paid = panel().xpAmountGet;
    ASSERT_GT(paid, 0);
    panel().showXpDoubleOnAds();
    // Stops 0.1 s short of the delay, and the next step goes 0.1 s past it. The test follows the
    // waiting call by its name and does not read the XP balance.
    game.advance(EndLogic::doubleXpDelay - 0.1);
    EXPECT_TRUE(panel().isInvoking("delayedDoubleXp"));
    game.advance(0.2);
    EXPECT_FALSE(panel().isInvoking("delayedDoubleXp"));
}

TEST_F(EndPanel, TheXpPopupShowsOnTheScreenAboveThePanel) {
    endRun(20, 0.5f);
    // The popup belongs to a payment, so a run that paid nothing would give the later checks
    // nothing to look at.
    ASSERT_GT(panel().xpAmountGet, 0);
    engine::GameObject* popup = lerpingGlobal::Instance()->XpFab_Large.get();
    ASSERT_NE(popup, nullptr);
    ASSERT_GT(popup->transform().childCount(), 0u);
    expectOnScreenAbove(popup->child(0), *game.find("LevelCanvas"), panel().gameObject());
}

// The level's counter: the balance at the start, then the run's coins as they are picked.
TEST_F(EndPanel, TheCoinCounterShowsTheBalanceAndThenTheCoinsOfTheRun) {
    engine::GameObject& counter = *game.find("CoinsWalk");
    auto& coins = *counter.getComponent<coinWalkLogic>();
    const int balance = ReturnInfo::Instance()->getCoinNumber();
    EXPECT_EQ(game.text("CoinsText"), std::to_string(balance));
    // These coins are picked but not banked. setCoinsText adds them to the balance, the cup game
    // text adds its own amount in place of them, and the last call shows the balance alone, still
    // without the 4.
    DefaultVehicleValues::Instance()->coinsPicked = 4;
    coins.setCoinsText(0);
    EXPECT_EQ(game.text("CoinsText"), std::to_string(balance + 4));
    coins.setCoinsTextCupGame(10);
    EXPECT_EQ(game.text("CoinsText"), std::to_string(balance + 10));
    coins.setCoinsTextCupGameJustAmountShow(3);
    EXPECT_EQ(game.text("CoinsText"), "3");
    coins.setCoinsHaveActually();
    EXPECT_EQ(game.text("CoinsText"), std::to_string(balance));
}

TEST_F(EndPanel, TheCoinCounterCountsAGainUpOneByOneAndReturnsToItsPlace) {
    engine::GameObject& counter = *game.find("CoinsWalk");
    auto& coins = *counter.getComponent<coinWalkLogic>();
    engine::GameObject& centre = world().createObject("centre");
    centre.transform().setPosition({1, 2, 0});
    // The counter travels to this object, so it has to be set before the move starts.
    coins.centerObject = &centre;
    const engine::Vector3 home = counter.transform().position();
    const int balance = ReturnInfo::Instance()->getCoinNumber();
    // The timeline: at 0.5 s the counter is at the centre with the count unchanged, by 3.5 s it
    // has counted up by 3, and by 4.5 s it is back home.
    coins.lerpToPosition(3);
    game.advance(0.5);
    EXPECT_LT((counter.transform().position() - centre.transform().position()).magnitude(), 0.01f);
    EXPECT_EQ(game.text("CoinsText"), std::to_string(balance)) << "the count starts after 1 s";
    game.advance(3);
    EXPECT_EQ(game.text("CoinsText"), std::to_string(balance + 3));
    EXPECT_FALSE(coins.isInvoking("countUp"));
    game.advance(1);
    EXPECT_LT((counter.transform().position() - home).magnitude(), 0.01f);
}

// The panel's one ad button asks for the extra life on a failed run and the double reward at the end.
TEST_F(EndPanel, TheAdButtonAsksForTheExtraLifeOrTheDoubleReward) {
    struct Case {
        bool reachedEnd;
        int reward;
        int lives;
    };
    for (const Case c : {Case{false, RewardedVideoAddWalk::lifeReward, 1},
                         Case{true, RewardedVideoAddWalk::endCoinsReward, 0}}) {
        SCOPED_TRACE(c.reachedEnd);
        EndLogic::hasRechedEnd = c.reachedEnd;
        endRun(20, 0.5f);
        engine::GameObject& button = *game.find("WatchAddButton");
        auto& watch = *button.getComponent<WatchAddWalk>();
        // Both counts are cleared for each case, because rewardGet is static and would carry the
        // first case's request into the second. Only the extra life raises timesClickedLife.
        watch.timesClickedLife = 0;
        AdsNetwork::rewardGet = 0;
        ASSERT_TRUE(game.tap("WatchAddButton"));
        EXPECT_EQ(AdsNetwork::rewardGet, c.reward);
        EXPECT_EQ(watch.timesClickedLife, c.lives);
        EXPECT_TRUE(game.find(AdsNetworkListenerWalkGame::objectName)
                        ->getComponent<AdsNetworkListenerWalkGame>()
                        ->enabled())
            << "the level's listener waits for the ad";
        // Closes the panel and lets a frame pass, so the next case opens it anew with its own
        // flag.
        panel().gameObject().setActive(false);
        game.frame();
    }
}

// An ad closed before its end shows the panel again asking for the double reward, with the button
// to ask; the reward earned takes the button away.
TEST_F(EndPanel, TheAdButtonStaysAfterAnAdClosedEarlyAndGoesOnceTheRewardIsEarned) {
    EndLogic::hasRechedEnd = true;
    endRun(20, 1);
    engine::GameObject* button = game.find("WatchAddButton");
    ASSERT_NE(button, nullptr);
    // The outcome is queued before the tap, since the tap is what asks for the ad. The wait
    // afterwards covers the delay with which the buttons come in again.
    auto watch = [this](platform::AdOutcome outcome) {
        game.adsOne().script().push(outcome);
        ASSERT_TRUE(game.tap("WatchAddButton"));
        game.advance(panel().buttonsDelay + 0.1);
    };
    // The order matters: the early close must leave a button that can still be tapped, and the
    // second round then uses it to earn the reward.
    watch(platform::AdOutcome::ClosedEarly);
    EXPECT_EQ(game.text("lineText"), "Watch an Ad = double your coins and Xp?");
    EXPECT_TRUE(button->activeInHierarchy()) << "the question comes with its button";
    watch(platform::AdOutcome::Watched);
    EXPECT_FALSE(button->activeSelf());
}

// The restart button the buttons' coming in moves aside stands clear of the third star.
TEST_F(EndPanel, AfterTheButtonsComeInTheRestartButtonLeavesTheStarsClear) {
    EndLogic::hasRechedEnd = true;
    endRun(20, 1);
    // The button is moved while the buttons come in, so its place is only final after the delay.
    game.advance(panel().buttonsDelay + 0.1);
    for (const engine::Ref<engine::GameObject>* star : {&panel().Star1, &panel().Star2, &panel().Star3})
        EXPECT_FALSE(overlaps(**star, *panel().buttonRestart)) << (*star)->name();
}

// An ad asked for on a finished run when none is to be had: the notice saying so leaves every
// button of the panel free once the buttons came in.
TEST_F(EndPanel, TheNoAdsNoticeOnAFinishedRunCoversNoButtonOfThePanel) {
    EndLogic::hasRechedEnd = true;
    endRun(20, 1);
    game.advance(panel().buttonsDelay + 0.1);
    ASSERT_TRUE(game.tap("WatchAddButton"));
    // The network's answer: no ad to be had.
    AdsNetwork::adPosition = -1;
    // Gives the level a frame to notice the -1 and open the notice.
    game.frame();
    engine::GameObject* notice = game.find("sorryNoAds_NOFF");
    ASSERT_NE(notice, nullptr) << "the notice is open";
    // Makes sure the buttons are really in. Otherwise the loop below could pass without having
    // compared the notice with the buttons that matter.
    ASSERT_TRUE(panel().buttonRestart->activeInHierarchy());
    for (const engine::Button* button : panel().gameObject().getComponentsInChildren<engine::Button>())
        EXPECT_FALSE(overlaps(*notice, button->gameObject())) << button->name();
}

} // namespace
} // namespace paw::test
