/*
 * Checks the rules of the cup game against its real scene: what a right and a wrong pick pay, what
 * a claim or leaving costs, when an interstitial may appear, and how the shuffle is timed. Most
 * tests drive a level through the fixture, which starts it, waits until picking is allowed and
 * presses a cup, while others put tokens, a level or flags in place by hand. Cup 1 is the right
 * pick and cup 2 a wrong one. Cases in a loop share one game, so they clear or subtract what an
 * earlier case left.
 */
#include "tests/game/minigames/cup/CupFixture.hpp"

#include "game/ads/networks/AdsNetOne.hpp"
#include "game/ads/networks/AdsNetOneInterstitial.hpp"
#include "game/rewards/EventInfoLogic.hpp"
#include "platform/device/DeviceInfo.hpp"
#include "platform/save/SaveFile.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace paw::test {
namespace {

TEST_F(CupFixture, ARightPickPaysTheCoinsOfTheLevelWonAsTokensWithTheXpOfTheNextLevel) {
    struct Case {
        int level, coins;
    };
    // Coins don't grow with each level: 1 and 3 both pay 3, 19 pays 7, and 20 and 26 both pay 8.
    for (const Case c : {Case{1, 3}, Case{3, 3}, Case{4, 4}, Case{19, 7}, Case{20, 8}, Case{26, 8}}) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        logic->currentLevel = c.level;
        // Level 1 is counted from zero. From level 3 on the basket still holds the tokens of the
        // cases before, so only the difference belongs to this win.
        const int coinsBefore = c.level <= 1 ? 0 : coinTokens();
        const int xpBefore = c.level <= 1 ? 0 : xpTokens();
        const int xpHeldBefore = c.level <= 1 ? 0 : logic->xpHolderTogether;
        // The expected XP comes from the hub's own rule. The assert after it keeps a zero from
        // making the checks below pass with nothing paid.
        const int xp = hub().getXpBalance(8, 0, false, c.level + 1, 0);
        ASSERT_GT(xp, 0);
        play(1);
        EXPECT_TRUE(cupGameLogic::choicePassRightWrong);
        EXPECT_EQ(logic->currentLevel, c.level + 1);
        EXPECT_EQ(coinTokens() - coinsBefore, c.coins);
        EXPECT_EQ(xpTokens() - xpBefore, xp);
        EXPECT_EQ(logic->xpHolderTogether - xpHeldBefore, xp);
        EXPECT_EQ(startText(), "Start level " + std::to_string(c.level + 1));
        EXPECT_EQ(claimText(), "Claim Prize");
        EXPECT_TRUE(logic->MakeAchoice_NextLevel->activeSelf());
    }
}

TEST_F(CupFixture, AWrongFirstPickPaysNothingAndShowsOnlyTheRestartButton) {
    const int coins = this->coins();
    // Hidden by hand first, so the check below shows that a loss doesn't bring it up.
    logic->MakeAchoice_NextLevel->setActive(false);
    play(2);
    EXPECT_FALSE(cupGameLogic::choicePassRightWrong);
    EXPECT_EQ(this->coins(), coins);
    EXPECT_EQ(coinTokens(), 0);
    EXPECT_FALSE(logic->coonObject->activeSelf());
    EXPECT_FALSE(logic->EndUi->activeSelf());
    EXPECT_FALSE(logic->MakeAchoice_NextLevel->activeSelf());
    EXPECT_TRUE(logic->startButton->activeSelf());
    EXPECT_EQ(startText(), "Restart");
    EXPECT_EQ(logic->currentLevel, 1);
}

// No ad is loaded on the first scene's services: the loss preloads one when it may show one.
TEST_F(CupFixture, AfterALossAnInterstitialIsPreloadedOnlyOnlineAndWhenAdsAreAllowed) {
    struct Case {
        bool online, allowed;
        const char* preloaded;
    };
    for (const Case c : {Case{true, true, "cupgame_failed"}, Case{true, false, ""}, Case{false, true, ""}}) {
        SCOPED_TRACE(std::string(c.online ? "online" : "offline") + (c.allowed ? ", allowed" : ""));
        game.deviceInfo().setInternetReachability(c.online ? platform::InternetReachability::ViaLocalArea
                                                           : platform::InternetReachability::NotReachable);
        AdsNetOneInterstitial& first = *AdsNetOneInterstitial::instance;
        // With an interstitial in hand the loss could show it instead of preloading, so each case
        // must start without one.
        ASSERT_EQ(first.interstitial, 0);
        // The name from the case before would otherwise pass for a preload of this one.
        first.placement.clear();
        AdsNetwork::interstitialShouldShowInt = c.allowed ? 1 : -1;
        play(2);
        EXPECT_EQ(first.placement, c.preloaded);
        EXPECT_EQ(mediator().placement, "") << "nothing shown";
        EXPECT_FALSE(cupGameLogic::interstitialShowA);
        EXPECT_EQ(startText(), "Restart") << "the run ends in every case";
    }
}

// With the first network started and an interstitial loaded, the loss shows it where it would
// have preloaded one.
TEST_F(CupFixture, AfterALossALoadedInterstitialShowsOnlyOnlineAndWhenAdsAreAllowed) {
    game.consent().requestInfoUpdate(false, [](const std::string&) {});
    AdsNetOne::instance->engageAdsForAge_G(true);
    game.frame();
    struct Case {
        bool online, allowed;
        std::vector<std::string> shown;
    };
    const Case cases[] = {{true, true, {"cupgame_failed"}}, {true, false, {}}, {false, true, {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.online ? "online" : "offline") + (c.allowed ? ", allowed" : ""));
        const auto shown = [this] { return game.adsOne().shown(platform::AdNetworkOne::Format::Interstitial); };
        // The list of shown ads keeps growing over the cases, so only the entries past this count
        // belong to the current one.
        const std::size_t before = shown().size();
        AdsNetOneInterstitial& first = *AdsNetOneInterstitial::instance;
        // The load comes before the connection and the permission are set. The offline case thus
        // meets its loss with an ad in hand, and only the missing connection can keep it from
        // showing.
        ASSERT_TRUE(first.loadNewInterstitial());
        game.frame();
        ASSERT_NE(first.interstitial, 0) << "loaded";
        game.deviceInfo().setInternetReachability(c.online ? platform::InternetReachability::ViaLocalArea
                                                           : platform::InternetReachability::NotReachable);
        AdsNetwork::interstitialShouldShowInt = c.allowed ? 1 : -1;
        play(2);
        const auto now = shown();
        EXPECT_EQ(std::vector<std::string>(now.begin() + static_cast<std::ptrdiff_t>(before), now.end()), c.shown);
        EXPECT_EQ(startText(), "Restart");
    }
}

TEST_F(CupFixture, ClaimingLetsTheRaccoonTakeHalfTheTokensAndPaysTheRest) {
    struct Case {
        int tokens, removed, paid;
    };
    // The half taken is rounded down: 3 / 2 removes 1 and leaves 2, and a single token is never
    // taken because 1 / 2 is 0.
    for (const Case c : {Case{3, 1, 2}, Case{1, 0, 1}, Case{8, 4, 4}}) {
        SCOPED_TRACE(std::to_string(c.tokens) + " tokens");
        // The case before left both objects shown, which would satisfy the checks below without
        // this claim doing anything.
        logic->EndUi->setActive(false);
        logic->coonObject->setActive(false);
        basket->deleteAllCoinsAndXp();
        basket->makeThisManyCoins(c.tokens, 0);
        // The tokens get two seconds to arrive, and the count is asserted before the claim halves
        // it.
        game.advance(2);
        ASSERT_EQ(coinTokens(), c.tokens);
        logic->currentLevel = 2;
        const int coins = this->coins();
        logic->claimPrizeAndStopGame();
        game.frame();
        EXPECT_EQ(logic->coinsRemoved, c.removed);
        EXPECT_EQ(coinTokens(), c.tokens - c.removed);
        EXPECT_EQ(logic->getCoinsLeft(), c.paid);
        EXPECT_EQ(this->coins(), coins + c.paid);
        EXPECT_TRUE(logic->coonObject->activeSelf());
        EXPECT_EQ(startText(), "Restart");
        EXPECT_EQ(logic->currentLevel, 1);
        game.advance(cupGameLogic::endUiDelay + kSlack);
        EXPECT_TRUE(logic->EndUi->activeSelf()) << "the end screen 3 s after the raccoon";
        EXPECT_NE(coinsText().find(std::to_string(c.paid) + "x"), std::string::npos);
    }
}

// Leaving goes home, so each way out is a game of its own.
TEST_F(CupFixture, LeavingBeforeAClaimPaysHalfWithoutTheRaccoon) {
    basket->makeThisManyCoins(5, 0);
    basket->makeThisManyXps(6, 0);
    game.advance(2);
    // The tokens were put in without winning a level, so the held XP is set by hand to match the 6
    // in the basket.
    logic->xpHolderTogether = 6;
    const int coins = this->coins();
    const int xp = hub().getCurrentXpInt();
    logic->onGoBackToMainClick();
    EXPECT_EQ(this->coins(), coins + 3) << "5 tokens, 2 taken";
    EXPECT_EQ(hub().getCurrentXpInt(), xp + 3) << "6 XP, 3 taken, added without the popup";
    EXPECT_FALSE(logic->coonObject->activeSelf());
}

TEST_F(CupFixture, LeavingAfterAClaimPaysNothingMore) {
    // Tokens and XP are still there to be paid, so it must be this flag that holds the payout
    // back.
    logic->hasClaimedHalfReward = true;
    logic->xpHolderTogether = 6;
    basket->makeThisManyCoins(4, 0);
    game.advance(2);
    ASSERT_EQ(coinTokens(), 4);
    const int coins = this->coins();
    const int xp = hub().getCurrentXpInt();
    logic->onGoBackToMainClickReallyGo();
    EXPECT_EQ(this->coins(), coins);
    EXPECT_EQ(hub().getCurrentXpInt(), xp);
}

TEST_F(CupFixture, TheAdPayoutReturnsTheStolenHalfAndTheCraneItemsAndTheStolenXpOnce) {
    constexpr int kSponge = 200;
    engine::GameObject& window = world().createObject("rewardWindow");
    auto& rewards = window.addComponent<EventInfoLogic>();
    rewards.Holder = &world().createObject("tiles", &window.transform());
    rewards.RewardTemp = token("tile");
    logic->eventInfoLogicS = &rewards;
    // These rewards and the raccoon's share are paid by the same call after the ad, so both are
    // set up before the claim.
    hub().setCraneReward(1, 3, true);
    hub().setCraneReward(kSponge, 1, true);
    basket->makeThisManyCoins(6, 0);
    basket->makeThisManyXps(4, 0);
    game.advance(2);
    logic->xpHolderTogether = 4;
    logic->currentLevel = 3;
    const int coins = this->coins();
    const int xp = hub().getCurrentXpInt();
    const int sponges = hub().itemStockGet(kSponge);
    logic->claimPrizeAndStopGame();
    game.advance(cupGameLogic::endUiDelay + kSlack);
    ASSERT_TRUE(logic->EndUi->activeSelf());
    // The claim splits 6 coins into 3 paid and 3 taken, and 4 XP into 2 and 2. The ad payout below
    // adds the taken parts, for 6 coins and 4 XP in all.
    EXPECT_EQ(this->coins(), coins + 3);
    EXPECT_EQ(hub().getCurrentXpInt(), xp + 2) << "the popup adds the XP left";

    endScreen->setCoinsTogetherAfterAds();
    game.advance(EndLogicCup::watchedButtonsDelay + kSlack);
    EXPECT_EQ(this->coins(), coins + 6) << "the 3 stolen coins back";
    EXPECT_EQ(hub().getCurrentXpInt(), xp + 4) << "the stolen XP once: the window's tile only shows it";
    EXPECT_EQ(hub().itemStockGet(kSponge), sponges + 1) << "the crane's item";
    EXPECT_TRUE(hub().dictOfCraneRewards.empty());
    EXPECT_EQ(coinTokens(), 0);
    // The ad payout leaves level 0 and the text \"Play\", unlike a plain claim, which leaves level
    // 1 and \"Restart\".
    EXPECT_EQ(logic->currentLevel, 0);
    EXPECT_EQ(startText(), "Play");
    EXPECT_TRUE(logic->startButton->activeSelf());
    // Three more seconds give a late popup the chance to add the XP a second time, which would
    // break the total.
    game.advance(3);
    EXPECT_EQ(hub().getCurrentXpInt(), xp + 4);
}

TEST_F(CupFixture, LeavingWithACraneItemInTheBarrelAsksFirst) {
    engine::GameObject& warning = world().createObject("WarningLooseItems_NOFF");
    warning.setActive(false);
    logic->WarningLooseItems_NOFF = &warning;
    // The caught item is set up in both places: as an object among the barrel's children and as a
    // reward held by the hub.
    world().createObject("caughtItem", &logic->coinParent->transform());
    hub().setCraneReward(250, 1, true);
    logic->onGoBackToMainClick();
    EXPECT_TRUE(warning.activeSelf());
    EXPECT_FALSE(hub().dictOfCraneRewards.empty()) << "nothing is dropped before the player leaves";
    // This call skips the question and leaves, as the player's answer to the warning would.
    logic->onGoBackToMainClickReallyGo();
    EXPECT_TRUE(hub().dictOfCraneRewards.empty()) << "leaving drops the crane's items";
}

TEST_F(CupFixture, TheEasyLevelsShuffleWithoutStoolsAndAllowPickingAfterTheTwoClips) {
    startButton->callOnClickRestartCupGame();
    // The clips are chosen only once the start delay has passed, so the chosen numbers and lengths
    // are read after it.
    game.advance(cupGameLogic::levelStartDelay + kSlack);
    const float speed = logic->speed;
    EXPECT_FLOAT_EQ(speed, 1 + logic->speedMultiplyer);
    EXPECT_FLOAT_EQ(cat->speed(), speed);
    const int second = chosen("second");
    ASSERT_NE(second, 0);
    EXPECT_EQ(chosen("mix"), 0);
    EXPECT_FLOAT_EQ(logic->timeAnimation2, secondLength(second));
    const float first = logic->timeAnimation;
    // The first clip is started by a trigger, which can't be read back like the bools of the
    // others. Its length stands in for its number, since clip n lasts n seconds: a whole number
    // from 1 to 5.
    EXPECT_TRUE(first >= 1 && first <= 5 && first == static_cast<int>(first)) << first;
    EXPECT_FALSE(logic->stools->activeSelf());
    // Both clips are shortened by the same speed. At a speed of 1.25, clips of 2 and 4 seconds
    // take 1.6 + 3.2 = 4.8 seconds.
    const double pickAt = first / speed + secondLength(second) / speed;
    // One slack has already passed since the start delay, so this stops one slack before picking
    // opens, and the next step ends two slacks after it.
    game.advance(pickAt - 2 * kSlack);
    EXPECT_FALSE(onTouchCupListener::selectChoiceEnabled);
    game.advance(3 * kSlack);
    EXPECT_TRUE(onTouchCupListener::selectChoiceEnabled);
}

TEST_F(CupFixture, FromLevelSixTheStoolsComeAndAMixClipRunsFasterBeforeTheShuffleClip) {
    logic->currentLevel = 6;
    startButton->callOnClickRestartCupGame();
    EXPECT_TRUE(logic->stools->activeSelf());
    game.advance(cupGameLogic::levelStartDelay + kSlack);
    const float speed = logic->speed;
    const int mix = chosen("mix");
    ASSERT_NE(mix, 0);
    EXPECT_FLOAT_EQ(logic->timeAnimation3, mixLength(mix));
    EXPECT_EQ(chosen("second"), 0) << "the shuffle clip waits for the mix";
    // Only the mix runs at the raised speed; the first clip before it and the shuffle clip after
    // it use the level's own.
    const double shuffleAt = logic->timeAnimation / speed + mixLength(mix) / (speed + cupGameLogic::mixSpeedBonus);
    game.advance(shuffleAt + kSlack);
    const int second = chosen("second");
    ASSERT_NE(second, 0);
    game.advance(secondLength(second) / speed - 2 * kSlack);
    EXPECT_FALSE(onTouchCupListener::selectChoiceEnabled);
    game.advance(2 * kSlack);
    EXPECT_TRUE(onTouchCupListener::selectChoiceEnabled);
}

TEST_F(CupFixture, TheCranePhaseFollowsTheWinLineByTheDelayAndTheCoins) {
    shuffle();
    pressCup(1);
    const int coins = hub().rewardCoinsAmountGet(cupGameLogic::coinsRewardId, 1);
    // Each coin adds 0.2 seconds to the wait, so the 3 coins of level 1 push the crane back by
    // 0.6.
    const double craneAt = cupGameLogic::sayDelay + logic->setDelay + 0.2 * coins + 1;
    game.advance(craneAt - kSlack);
    EXPECT_FLOAT_EQ(camera->orthographicSize(), cupGameLogic::cameraSize);
    // The step crosses the start of the phase and then covers the whole camera move, so the size
    // read is the final one.
    game.advance(2 * kSlack + cupGameLogic::cameraTime);
    EXPECT_FLOAT_EQ(camera->orthographicSize(), cupGameLogic::craneCameraSize);
    // The phase is ended directly, so the camera's way back is tested without playing the crane.
    logic->stopCraneGame();
    game.advance(cupGameLogic::cameraTime + kSlack);
    EXPECT_FLOAT_EQ(camera->orthographicSize(), cupGameLogic::cameraSize);
}

TEST_F(CupFixture, OnlyAPressOnACupWhilePickingIsAllowedCounts) {
    pressCup(1);
    EXPECT_EQ(logic->currentLevel, 1) << "a press during the start is ignored";
    shuffle();
    // The collider stays where it is and only the tag changes, so the press still lands on the cup
    // and must be turned down for its tag.
    cups[0]->gameObject().setTag("Untagged");
    pressCup(1);
    EXPECT_TRUE(onTouchCupListener::selectChoiceEnabled) << "a collider not tagged as a cup";
    cups[0]->gameObject().setTag(std::string(onTouchCupListener::cupTag));
    pressCup(1);
    EXPECT_FALSE(onTouchCupListener::selectChoiceEnabled);
    EXPECT_EQ(logic->currentLevel, 2);
    // Cup 2 is wrong, so a second pick that counted would turn the result to false.
    pressCup(2);
    EXPECT_TRUE(cupGameLogic::choicePassRightWrong) << "one pick a shuffle";
}

TEST_F(CupFixture, ThePetLooksAtTheCupWhereItStands) {
    auto& pet = world().createObject("petVideo").addComponent<cupGameDogLogic>();
    game.frame();
    struct Case {
        float x;
        double start;
    };
    // The sides begin at exactly 3 units from the middle: 3 is right, while 2.9 still counts as
    // the centre.
    for (const Case c : {Case{-3, pet.cupleftstartat}, Case{3, pet.cuprighttstartat}, Case{0, pet.cupcenterstartat},
                         Case{2.9f, pet.cupcenterstartat}}) {
        SCOPED_TRACE(c.x);
        // The same cup is moved for all cases, so the answer can only come from its position and
        // not from its number.
        cups[1]->callVideoAhYa = &pet;
        cups[1]->gameObject().transform().setLocalPosition({c.x, 0, 0});
        cups[1]->callVideoPosition();
        EXPECT_DOUBLE_EQ(pet.choiceFrame, c.start * pet.onFrameTime + pet.extraTime);
    }
}

// The base setup writes this step to the save file before it loads the scene, so the override is
// in place when the game first reads it.
struct CupRemoteSpeed : CupFixture {
    float remoteSpeed() const override { return 0.5f; }
};

TEST_F(CupRemoteSpeed, TheRemoteStepAppliesFromTheSecondRun) {
    const float sceneStep = logic->speedMultiplyer;
    // With equal steps the first and second run would have the same speed and the test would prove
    // nothing.
    ASSERT_NE(sceneStep, 0.5f);
    play(2);
    EXPECT_FLOAT_EQ(cat->speed(), 1 + sceneStep) << "the first run keeps the scene's step";
    EXPECT_FLOAT_EQ(logic->speed, 1) << "the run's end resets the speed";
    startButton->callOnClickRestartCupGame();
    game.advance(cupGameLogic::levelStartDelay + kSlack);
    // The base speed of 1 plus the remote step of 0.5.
    EXPECT_FLOAT_EQ(cat->speed(), 1.5f);
}

} // namespace
} // namespace paw::test
