/*
 * Checks the listeners that pay out at the end of the cup game, the jigsaw and the prize wheel.
 * The first two read the mediator's reward code and hand it to their game, while the wheel's
 * listener reads the separate static position of the interstitial ad. Each test sets a code, runs
 * a frame and looks at the effect; a listener that has acted needs to be enabled again before it
 * acts on another code.
 */
#include "tests/game/ads/listeners/AdMembersFixture.hpp"
#include "tests/game/minigames/cup/CupFixture.hpp"

#include "game/ads/networks/AdsNetOneInterstitial.hpp"
#include "game/ads/listeners/AdsNetworkListenerCup.hpp"
#include "game/ads/listeners/AdsNetworkListenerPuzzle.hpp"
#include "game/ads/listeners/interstitialListenerSpin.hpp"
#include "game/minigames/GAME.hpp"
#include "game/minigames/jigsaw/complexityRuvo.hpp"
#include "game/shop/coins/coinAnimateToCenter.hpp"
#include "platform/save/SaveFile.hpp"
#include "game/vehicle/RealWalkLogic.hpp"
#include "platform/save/PreferenceStore.hpp"

#include <gtest/gtest.h>

namespace paw::test {
namespace {

// The cup scene's own listener, which it switches on as an ad shows.
using CupEndAds = CupFixture;

TEST_F(CupEndAds, TheCupListenerDoublesTheCupCoinsOrTurnsOnZarusCollectorOnTheWalk) {
    auto& listener = *logic->adNetworkListener;
    logic->currentLevel = 3;
    auto& walk = object<RealWalkLogic>("RealWalkLogic");
    engine::GameObject& collector = world().createObject("zaruToolCollectCoins");
    collector.setActive(false);
    walk.zaruToolCollectCoins = &collector;
    listener.realWalkLogic = &walk;
    listener.setEnabled(true);
    game.frame();
    adOver(4);
    game.frame();
    EXPECT_EQ(logic->currentLevel, 0) << "paid out: the next start is level 1 again";
    EXPECT_FALSE(collector.activeSelf());
    // The first payout reset the level, so it is set to 3 again; otherwise an unchanged level
    // would prove nothing below.
    logic->currentLevel = 3;
    // This flag alone decides who gets the reward: the same code 4 now turns on the collector and
    // leaves the cup game as it is.
    listener.realWalkGame = true;
    adOver(4);
    game.frame();
    EXPECT_TRUE(collector.activeSelf()) << "Zaru's collector comes";
    EXPECT_EQ(logic->currentLevel, 3) << "the walk's reward is not the cup game's";
    EXPECT_EQ(AdsNetwork::rewardGet, 0);
}

TEST_F(AdMembersFixture, TheJigsawListenerGivesTheRewardAgainAndRestsAtOnce) {
    // Off, as the home keeps the controller until a game starts.
    engine::GameObject& controller = world().createObject("GAME");
    controller.setActive(false);
    auto& jigsaw = controller.addComponent<GAME>();
    jigsaw.coinAnimateLogicS = &object<coinAnimateToCenter>("puzzleCoins");
    auto& listener = object<AdsNetworkListenerPuzzle>("puzzleListener");
    listener.gameS = &jigsaw;
    // This value is static and selects the jigsaw whose reward is paid, here 35 coins. It goes
    // back to 0 after the checks so that it does not carry over into the next test.
    complexityRuvo::complexityShare = 1;
    game.frame();
    const int before = coins();
    // The controller object is still inactive, so the payout must work through the listener's
    // reference without the game running.
    adOver(4);
    game.frame();
    EXPECT_EQ(coins(), before + 35) << "the normal jigsaw's coins again";
    EXPECT_EQ(game.saveFile().loadInt("puzzleReward0"), 1);
    complexityRuvo::complexityShare = 0;
    EXPECT_FALSE(listener.enabled());
    // The listener switched itself off in the frame of the first reward, so it has to be enabled
    // again before it can see the second code.
    listener.setEnabled(true);
    adOver(1);
    game.frame();
    EXPECT_EQ(game.preferences().getInt("snacks", 0), 1) << "a snack in the home";
}

TEST_F(AdMembersFixture, TheWheelsInterstitialListenerActsOnceOnEachCode) {
    auto& loading = world().createObject("loading");
    auto& noAds = world().createObject("noAds");
    auto& offer = world().createObject("watchOffer");
    noAds.setActive(false);
    auto& listener = object<interstitialListenerSpin>("spinListener");
    listener.loadingObject = &loading;
    listener.noAdsObject = &noAds;
    listener.watchOffer = &offer;
    game.frame();
    AdsNetOneInterstitial::interstPos = 3;
    game.frame();
    EXPECT_FALSE(loading.activeSelf());
    EXPECT_TRUE(noAds.activeSelf());
    EXPECT_FALSE(offer.activeSelf());
    EXPECT_EQ(AdsNetOneInterstitial::interstPos, 0);
    // The same code is set again without enabling the listener anew. Its one action is used up, so
    // the loading object stays visible and the code stays at 3.
    AdsNetOneInterstitial::interstPos = 3;
    loading.setActive(true);
    game.frame();
    EXPECT_TRUE(loading.activeSelf()) << "once per enabling";
    EXPECT_EQ(AdsNetOneInterstitial::interstPos, 3);
    // Cleared by hand, because the fixture's teardown resets only the mediator's two values.
    AdsNetOneInterstitial::interstPos = 0;
}

} // namespace
} // namespace paw::test
