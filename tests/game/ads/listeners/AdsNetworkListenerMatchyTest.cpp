#include "tests/game/ads/listeners/AdMembersFixture.hpp"

#include "engine/ui/Text.hpp"
#include "game/ads/listeners/AdsNetworkListenerMatchy.hpp"
#include "game/minigames/InitScript.hpp"
#include "game/shop/coinAnimateGetCoinsLogic.hpp"

#include <gtest/gtest.h>

#include <string>

namespace paw::test {
namespace {

struct MatchCoins : AdMembersFixture, ::testing::WithParamInterface<bool> {
    AdsNetworkListenerMatchy* listener = nullptr;
    engine::Text* text = nullptr;

    void SetUp() override {
        AdMembersFixture::SetUp();
        if (GetParam()) object<coinAnimateGetCoinsLogic>(AdsNetworkListenerMatchy::coinsFindName);
        text = &world().createUIObject("coinsText").addComponent<engine::Text>();
        listener = &object<AdsNetworkListenerMatchy>("matchyListener");
        listener->coinsText = text;
        listener->initScript = &object<InitScript>("InitScript");
        game.frame();
    }
};

TEST_P(MatchCoins, TheTextShowsTheNewBalanceAtOnceAndTheCoinsComeOnce) {
    const int before = coins();
    ASSERT_EQ(listener->coinAmount, 20);
    adOver(1);
    game.frame();
    EXPECT_EQ(text->text(), std::to_string(before + 20)) << "at once";
    EXPECT_EQ(AdsNetwork::adPosition, 0);
    EXPECT_EQ(AdsNetwork::rewardGet, 1) << "the match listener leaves it";
    game.advance(0.6);
    EXPECT_EQ(coins(), before + 20);
    EXPECT_FALSE(listener->enabled()) << "off 0.5 s after";
}

INSTANTIATE_TEST_SUITE_P(Ads, MatchCoins, ::testing::Bool(), [](const auto& info) {
    return info.param ? std::string("WithCoinsFind") : std::string("WithoutCoinsFind");
});

TEST_F(AdMembersFixture, TheMatchListenersLivesAndMovesAndItsNotice) {
    auto& init = object<InitScript>("InitScript");
    auto& listener = object<AdsNetworkListenerMatchy>("matchyListener");
    listener.initScript = &init;
    auto& notice = world().createUIObject("notice");
    listener.sorryNoAds = &notice;
    game.frame();
    adOver(2);
    game.frame();
    adOver(3);
    listener.setEnabled(true);
    game.frame();
    EXPECT_EQ(init.livesRewards, 1);
    EXPECT_EQ(init.movesRewards, 1);
    notice.setActive(false);
    listener.setEnabled(true);
    AdsNetwork::adPosition = -1;
    game.frame();
    EXPECT_TRUE(notice.activeSelf());
    EXPECT_FALSE(listener.enabled()) << "off at once after no ad";
}

} // namespace
} // namespace paw::test
