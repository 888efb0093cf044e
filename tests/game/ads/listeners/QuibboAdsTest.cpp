/*
 * Builds the arena's ad offer window by hand, without loading the arena, and checks which offers
 * it draws, how it presents them and how the reward is paid. The last test follows the whole path:
 * the window's button switches on the global listener and requests the ad, and the listener later
 * passes the result to the match, which pays the coins and closes the window.
 */
#include "tests/game/ads/listeners/AdMembersFixture.hpp"

#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/ads/listeners/AdsListenerGlobal.hpp"
#include "game/ads/offers/watchAnAdWithReward.hpp"
#include "game/arena/GameLogicMultiplayer.hpp"
#include "game/arena/ManuUIlogic.hpp"
#include "game/arena/PlayerActual.hpp"

#include <gtest/gtest.h>

#include <set>

namespace paw::test {
namespace {

struct QuibboAds : AdMembersFixture {
    watchAnAdWithReward* offer = nullptr;
    AdsListenerGlobal* listener = nullptr;
    engine::GameObject* stamp = nullptr;

    void SetUp() override {
        AdMembersFixture::SetUp();
        listener = &object<AdsListenerGlobal>(AdsListenerGlobal::objectName);
        // Starts switched off, so that finding it enabled later proves that the offer's button did
        // it.
        listener->setEnabled(false);
        engine::GameObject& window = world().createUIObject("watchAdWindow");
        offer = &window.addComponent<watchAnAdWithReward>();
        offer->rewardImg = &window.addComponent<engine::Image>();
        offer->quantityTxt =
            &world().createUIObject("quantityTxt", &window.transform()).addComponent<engine::Text>();
        offer->extraTxt =
            &world().createUIObject("extraTxt", &window.transform()).addComponent<engine::Text>();
        stamp = &world().createUIObject("stampSpecialReward_NOFF", &window.transform());
        offer->stampSpecialReward_NOFF = stamp;
        game.frame();
    }
};

TEST_F(QuibboAds, TheRandomOfferDrawsOnlyThreeToSix) {
    std::set<int> drawn;
    // With four equally likely values, the chance that 200 draws miss one is about 4 × 0.75^200,
    // below 1e-24. Comparing whole sets also catches a value outside 3 to 6.
    for (int i = 0; i < 200; ++i) {
        offer->showRandomAddWindowQuibboGame();
        drawn.insert(offer->adsRewardInt);
    }
    EXPECT_EQ(drawn, (std::set<int>{3, 4, 5, 6}));
}

TEST_F(QuibboAds, TheBiggestSizeBonusShowsTheStampAndTheRedFiftyPercent) {
    offer->showWatchAddWindow(6);
    EXPECT_TRUE(stamp->activeSelf());
    EXPECT_EQ(offer->extraTxt->text(), "50% Size bonus :o");
    EXPECT_EQ(offer->extraTxt->color(), (engine::Color{1, 0, 0, 1}));
    EXPECT_EQ(offer->rewardImg->sprite(), "growADS");
    // Reuses the same window on purpose: the stamp shown for offer 6 must be taken away again for
    // offer 2.
    offer->showWatchAddWindow(2);
    EXPECT_FALSE(stamp->activeSelf());
    EXPECT_EQ(offer->rewardImg->sprite(), "Items/coin2");
}

TEST_F(QuibboAds, TheOfferAsksThroughTheGlobalListenerAndTheMatchGetsTheReward) {
    // Without a stored reference, the offer has to look the listener up by its object name.
    offer->adsListener.reset();
    offer->showWatchAddWindow(2);
    offer->onWatchAdBtnClick();
    EXPECT_TRUE(listener->enabled()) << "found on its object";
    EXPECT_EQ(mediator().placement, "get_quibbogame_doublecoins");
    // Ends the request made by the click, so the result delivered below is the only one in play.
    mediator().cancelAddShow();
    game.frame();
    auto& match = object<GameLogicMultiplayer>("GameLogicMultiplayer");
    match.setEnabled(false); // no round here: only the reward is handed over
    match.menuUiLogicS = &object<ManuUIlogic>("CanvasUI");
    match.playerActualS = &object<PlayerActual>("PlayerBody");
    match.menuUiLogicS->watchAnAdWithRewardS = offer;
    GameLogicMultiplayer::instance = &match;
    const int before = coins();
    // The scene id tells the listener whose reward it is handling, so it is set before the
    // listener is switched on and the result arrives.
    listener->sceneId = AdsListenerGlobal::quibboScene;
    listener->setEnabled(true);
    adOver(2);
    game.frame();
    EXPECT_EQ(coins(), before + 10) << "no coins picked in a round: the ten of the offer";
    EXPECT_FALSE(offer->gameObject().activeSelf());
    // Back to zero means the reward was consumed and cannot be paid again in a later frame.
    EXPECT_EQ(AdsNetwork::rewardGet, 0);
    // The static pointer refers to an object of this test's world and would dangle once that world
    // is gone.
    GameLogicMultiplayer::instance = nullptr;
}

} // namespace
} // namespace paw::test
