/*
 * Checks what the match game's ad listener does with each reward code, and how its starter
 * switches it on. The tests play the mediator's part by writing its static state, and a frame then
 * lets the listener read that state and act on the board, the coins or the notice. Because the
 * state is static, it outlives the objects of a test, and the fixture's teardown clears it.
 */
#include "tests/game/ads/listeners/AdMembersFixture.hpp"

#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/ads/listeners/AdsNetworkListenerMatchy.hpp"
#include "game/minigames/InitScript.hpp"
#include "game/minigames/MatchyListener.hpp"
#include "game/shop/coinAnimateGetCoinsLogic.hpp"

#include <gtest/gtest.h>

#include <string>

namespace paw::test {
namespace {

// The parameter says whether the scene has the coin animation object that is looked up by name.
// With or without it, the player has to end with the same balance.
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
        // Runs a frame with no ad result yet, so the listener is already going when the ad ends.
        game.frame();
    }
};

TEST_P(MatchCoins, TheTextShowsTheNewBalanceAtOnceAndTheCoinsComeOnce) {
    const int before = coins();
    // Pins the amount that the sums below rely on, so a changed default is reported here first.
    ASSERT_EQ(listener->coinAmount, 20);
    adOver(1);
    game.frame();
    EXPECT_EQ(text->text(), std::to_string(before + 20)) << "at once";
    EXPECT_EQ(AdsNetwork::adPosition, 0);
    EXPECT_EQ(AdsNetwork::rewardGet, 1) << "the match listener leaves it";
    // 0.6 s goes past the 0.5 s after which the listener rests, so coins paid a second time in
    // between would show in the balance.
    game.advance(0.6);
    EXPECT_EQ(coins(), before + 20);
    EXPECT_FALSE(listener->enabled()) << "off 0.5 s after";
}

INSTANTIATE_TEST_SUITE_P(Ads, MatchCoins, ::testing::Bool(), [](const auto& info) {
    return info.param ? std::string("WithCoinsFind") : std::string("WithoutCoinsFind");
});

TEST_F(AdMembersFixture, TheMatchListenersLivesAndMovesReachTheBoardAndItsNotice) {
    auto& init = object<InitScript>("InitScript");
    auto& livesShop = world().createUIObject("livesShop");
    init.livesShop = &livesShop;
    auto& rewardWindow = world().createUIObject("rewardWindow");
    rewardWindow.setActive(false);
    init.rewardWindow = &rewardWindow;
    init.rewardIcon = &world().createUIObject("rewardIcon").addComponent<engine::Image>();
    // A level that one move cannot win: out of moves, it waits on its about-to-fail window.
    MatchLevel failing = matchLevel(5);
    // The one move is used up while the target of 1,000,000 is far out of reach, so playing any
    // legal move leads to the about-to-fail state.
    failing.moves = 1;
    failing.target = 1'000'000;
    failing.stars = {failing.target, failing.target + 1, failing.target + 2};
    auto failOnce = [&] {
        ASSERT_TRUE(init.startLevel(failing));
        const auto move = init.round()->board().findMove();
        ASSERT_TRUE(move.has_value());
        init.round()->play(move->first, move->second);
        ASSERT_EQ(init.round()->state(), MatchState::AboutToFail);
    };
    failOnce();
    // Costs one life, so the reward has something to refill; at the cap its effect could not be
    // seen.
    init.loseLevel();
    ASSERT_EQ(init.lives(), MatchLives::kCap - 1);
    // Brings the board back to the waiting state, which the extra moves need later on.
    failOnce();
    auto& listener = object<AdsNetworkListenerMatchy>("matchyListener");
    listener.initScript = &init;
    listener.coinsText = &world().createUIObject("coinsText").addComponent<engine::Text>();
    auto& notice = world().createUIObject("notice");
    listener.sorryNoAds = &notice;
    game.frame();
    adOver(2);
    game.frame();
    EXPECT_EQ(init.lives(), MatchLives::kCap);
    EXPECT_FALSE(livesShop.activeSelf());
    EXPECT_TRUE(rewardWindow.activeSelf());
    EXPECT_EQ(init.rewardIcon->sprite(), InitScript::rewardIcons[InitScript::livesIcon]);
    // The lives reward must not touch the round, so the change to Playing below can only come from
    // the moves reward.
    EXPECT_EQ(init.round()->state(), MatchState::AboutToFail);
    adOver(3);
    listener.setEnabled(true);
    game.frame();
    EXPECT_EQ(init.round()->state(), MatchState::Playing);
    // The level's single move is spent, so 0 left plus the extra moves gives exactly that number.
    EXPECT_EQ(init.round()->movesLeft(), MatchRound::kExtraMoves);
    notice.setActive(false);
    listener.setEnabled(true);
    // Written directly, because adOver sets the position of an ad that did end.
    AdsNetwork::adPosition = -1;
    game.frame();
    EXPECT_TRUE(notice.activeSelf());
    EXPECT_FALSE(listener.enabled()) << "off at once after no ad";
}

TEST_F(AdMembersFixture, TheMatchStarterIsOnePerSceneAndEnablesItsListenerOnAClearedState) {
    auto& first = object<MatchyListener>("starter");
    auto& listener = object<AdsNetworkListenerMatchy>("matchyListener");
    listener.setEnabled(false);
    first.scriptEnable = &listener;
    auto& copy = world().createObject("starterCopy");
    copy.addComponent<MatchyListener>();
    game.frame();
    EXPECT_EQ(MatchyListener::Instance(), &first);
    // The copy is removed together with its object, and the first starter stays the instance.
    EXPECT_EQ(world().find("starterCopy"), nullptr);
    // A -1 left over from an earlier ad would make the listener show its notice at once, so the
    // starter sets it back to 0 as it enables the listener.
    AdsNetwork::adPosition = -1;
    first.startListeningAds();
    EXPECT_TRUE(listener.enabled());
    EXPECT_EQ(AdsNetwork::adPosition, 0);
    // With the listener already on, a second start must not wipe a state that is under way.
    AdsNetwork::adPosition = 1;
    first.startListeningAds();
    EXPECT_EQ(AdsNetwork::adPosition, 1) << "already listening: nothing changes";
}

} // namespace
} // namespace paw::test
