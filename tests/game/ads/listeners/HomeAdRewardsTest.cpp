/*
 * Opens the home, accepts its ad offers through the handlers their buttons use, and checks what
 * the player gets. An accepted offer leaves a negative id in AdsNetwork::rewardGet. The tests then
 * wait for the reward's analytics event before looking at windows, stats or games, because the
 * reward is given some frames after the click. One test skips the offers and requests a reward
 * directly, to see how two enabled listeners share a single result.
 */
#include "tests/game/ads/listeners/HomeAdsFixture.hpp"

#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"
#include "game/ads/listeners/AdsNetworkListenerEnergy.hpp"
#include "game/ads/offers/WatchAnAddLogic.hpp"
#include "game/ads/offers/WatchInterstitialAddYes.hpp"
#include "game/care/needs/EnergyBarLogic.hpp"
#include "game/core/hub/BetweenScenesSave.hpp"
#include "game/pet/YourRoomLogic.hpp"
#include "game/pet/rooms/CancelMiniGames.hpp"
#include "game/shop/store/BuyCoinsMoney.hpp"

#include <gtest/gtest.h>

namespace paw::test {
namespace {

using HomeAdRewards = HomeAdsFixture;

TEST_F(HomeAdRewards, TheWheelsSpinAdLeavesOneSpinAndResumesThePet) {
    home();
    engine::GameObject& spinOffer = window("watchAddSpin_NOFF");
    spinOffer.setActive(true);
    game.frame();
    EXPECT_EQ(spinOffer.transform().find("setTextDoYou")->gameObject().getComponent<engine::Text>()->text(),
              "Watch an Ad?\n(Get 1 free spin)");
    spinOffer.getComponent<WatchInterstitialAddYes>()->onClickShowAdd();
    EXPECT_FALSE(spinOffer.activeSelf()) << "the offer hides";
    // The sign carries the state: reward 2 is stored as -2 while it has been asked for but not yet
    // earned.
    EXPECT_EQ(AdsNetwork::rewardGet, -2);
    EXPECT_EQ(mediator().placement, "spin_wheel_coins");
    runUntil([this] { return events("AdRewardGotSPIN REWARD") == 1; }, 3);
    EXPECT_TRUE(CloudGet::spinReward);
    EXPECT_TRUE(pet().videoPlayer()->isPlaying());
    EXPECT_FALSE(window("timeToSpinItForCoins").activeSelf()) << "only the coin shop's spin shows it";
}

// Sets the same CloudGet::spinReward flag as the wheel's own offer, but under reward 5, with its
// own event and with an extra window opened.
TEST_F(HomeAdRewards, TheCoinShopsAdLeavesOneSpinAndShowsTheSpinForCoins) {
    home();
    engine::GameObject& shop =
        world().find("CanvasBuyCoins")->transform().find("BuyMoreCoins/BuyCoins_NOFF")->gameObject();
    shop.getComponent<BuyCoinsMoney>()->onWatchAddClick();
    EXPECT_EQ(AdsNetwork::rewardGet, -5);
    runUntil([this] { return events("AdRewardGotSPIN COINS") == 1; }, 3);
    EXPECT_TRUE(CloudGet::spinReward);
    EXPECT_TRUE(window("timeToSpinItForCoins").activeSelf());
}

TEST_F(HomeAdRewards, TheColourFormsAdOpensTheColourWheelForThePaint) {
    home();
    YourRoomLogic& room = *listener().yourRoomLogicS;
    engine::GameObject& chance = window("watchAddChance_NOFF");
    // The room and the lookup by name must mean the same window. Otherwise the check below that it
    // closed could pass on an object the room never touches.
    ASSERT_EQ(room.colorBuyWindow.get(), &chance);
    chance.setActive(true);
    chance.getComponent<WatchAnAddLogic>()->onWatchAddColorSet();
    // Invoking the button's onClick instead of calling the handler makes the test cover the wiring
    // of the button too.
    chance.getComponent<WatchAnAddLogic>()
        ->watchAddColorBtn->getComponent<engine::Button>()
        ->onClick()
        .invoke();
    EXPECT_TRUE(listener().enabled());
    EXPECT_EQ(AdsNetwork::rewardGet, -3);
    runUntil([this] { return events("AdRewardGotPAINT GET") == 1; }, 3);
    EXPECT_FALSE(chance.activeSelf());
    EXPECT_TRUE(room.colorPick_NOFF->activeSelf()) << "the wheel to choose the colour with";
}

TEST_F(HomeAdRewards, TheEnergyBarsAdAddsEnergyThroughItsOwnListener) {
    home();
    auto& energy = *world().findObjectOfType<EnergyBarLogic>();
    // Read before the click, since the check at the end only asks that the value has grown.
    const int before = BetweenScenesSave::Instance()->statsPet[3];
    energy.onEnergyBarClick();
    EXPECT_TRUE(energy.adsListenerEnergy->enabled());
    EXPECT_FALSE(listener().enabled());
    runUntil([this] { return events("AdRewardGotENERGY BAR GOT") == 1; }, 3);
    // The extra second keeps the test from depending on the exact frame in which the stat rises
    // and the listener switches itself off.
    game.advance(1);
    EXPECT_GT(BetweenScenesSave::Instance()->statsPet[3], before);
    EXPECT_FALSE(energy.adsListenerEnergy->enabled());
}

TEST_F(HomeAdRewards, WithTwoListenersOnExactlyOneActsOnTheResult) {
    home();
    listener().setEnabled(true);
    world().findObjectOfType<EnergyBarLogic>()->adsListenerEnergy->setEnabled(true);
    rewarded(2, "spin_wheel_coins");
    game.advance(1);
    // Either listener may win, so the two event names are added up: 1 + 0 and 0 + 1 pass, while 1
    // + 1 would mean the reward was paid twice.
    EXPECT_EQ(events("AdRewardGotSPIN REWARD") + events("AdRewardGotSPIN REWARD_B"), 1u);
    EXPECT_FALSE(notice().activeSelf()) << "the other saw nothing, not a failure";
}

TEST_F(HomeAdRewards, TheCraneOfferStartsTheHomesCraneGameAfterItsAd) {
    home();
    // The mode has to be set before Yes, which asks for the ad of the current mode: here reward 11
    // and the crane placement.
    offer().setAddWindowLogic(SnackAddWatchLogic::craneMode);
    offer().onYesButtonClick();
    EXPECT_EQ(AdsNetwork::rewardGet, -11);
    EXPECT_EQ(mediator().placement, "get_cranegame_life");
    runUntil([this] { return events("AdRewardGotCRANEgame") == 1; }, 3);
    game.advance(1);
    EXPECT_TRUE(offer().cancelMiniGamesS->isCraneGameRunning());
}

} // namespace
} // namespace paw::test
