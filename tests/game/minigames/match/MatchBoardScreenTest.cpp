/*
 * Plays a match level through InitScript and checks what closing it saves, then presses the ad
 * buttons with and without a connection. SetUp wires an InitScript, a MatchyListener and a
 * disabled AdsNetworkListenerMatchy together and runs a frame over them. The save tests win
 * through winLevelOne and read the save file back, while the ad tests look at the listener, the
 * logged events and the placements shown.
 */
#include "tests/game/ads/AdsFixture.hpp"

#include "engine/math/Random.hpp"
#include "engine/ui/Text.hpp"
#include "game/ads/listeners/AdsNetworkListenerMatchy.hpp"
#include "game/memories/nodeLogic.hpp"
#include "game/minigames/InitScript.hpp"
#include "game/minigames/MatchyListener.hpp"
#include "game/minigames/match/MatchKeys.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace paw::test {
namespace {

// The board's set-up over a returning player's home, with the match game's ad listener.
struct MatchBoardScreen : AdsFixture {
    InitScript* init = nullptr;
    AdsNetworkListenerMatchy* listener = nullptr;

    void SetUp() override {
        AdsFixture::SetUp();
        home();
        init = &world().createObject("InitScript").addComponent<InitScript>();
        auto& starter = world().createObject("MatchyListener").addComponent<MatchyListener>();
        listener = &world().createObject("matchyListener").addComponent<AdsNetworkListenerMatchy>();
        // The ad tests read enabled() as the sign that a press got through, so the listener has to
        // start off.
        listener->setEnabled(false);
        listener->initScript = init;
        listener->coinsText = &world().createUIObject("coinsText").addComponent<engine::Text>();
        starter.scriptEnable = listener;
        game.frame();
    }
    // Level 1 asks for the points of a single line of three, so one move from findMove wins it.
    // The seed comes first because startLevel draws the board.
    void winLevelOne() {
        engine::Random::seed(71);
        ASSERT_TRUE(init->startLevel(matchLevel(1)));
        const auto move = init->round()->board().findMove();
        ASSERT_TRUE(move.has_value());
        init->round()->play(move->first, move->second);
        ASSERT_EQ(init->round()->state(), MatchState::Won);
    }
    // Gives -1 for a missing key, which keeps "not saved" apart from a saved 0.
    int saved(std::string_view key) { return game.saveFile().loadInt(key, -1); }
};

TEST_F(MatchBoardScreen, ClosingAWonLevelSavesItsStarsAndTheMapsRecord) {
    winLevelOne();
    // Read now, because closeLevelComplete leaves round() null.
    const int stars = init->round()->stars();
    init->closeLevelComplete();
    EXPECT_EQ(saved(nodeLogic::GetLevelKey(1)), stars);
    EXPECT_GT(stars, 0);
    EXPECT_EQ(saved("maxLevelMatchy"), 1);
    EXPECT_EQ(saved(keys::openLevel), 2);
    EXPECT_EQ(init->round(), nullptr);
}

TEST_F(MatchBoardScreen, AReplayKeepsTheBetterStarRecord) {
    nodeLogic::SaveLevelStarsCount(1, 3);
    winLevelOne();
    // Guards the final check: after a win with 3 stars it would hold even if the replay overwrote
    // the record.
    ASSERT_LT(init->round()->stars(), 3);
    init->closeLevelComplete();
    EXPECT_EQ(saved(nodeLogic::GetLevelKey(1)), 3);
}

// One button: what it asks for, the placement it must show and the number of MatchyLevelWatchAd
// events it logs, which is 1 for moves and 0 for lives and coins.
struct Ask {
    InitScript::AdAsk ask;
    std::string placement;
    size_t watchAdEvents;
};

class MatchBoardAds : public MatchBoardScreen, public testing::WithParamInterface<Ask> {};

TEST_P(MatchBoardAds, OnlineTheButtonStartsTheListenerAndAsksForItsAd) {
    game.adsOne().script().clearRecords();
    init->watchAd(GetParam().ask);
    EXPECT_TRUE(listener->enabled());
    game.frame();
    EXPECT_EQ(events("MatchyLevelWatchAd"), GetParam().watchAdEvents);
    EXPECT_EQ(game.adsOne().shown(Format::Rewarded), std::vector<std::string>{GetParam().placement});
}

TEST_P(MatchBoardAds, OfflineTheButtonDoesNothing) {
    game.adsOne().script().clearRecords();
    game.deviceInfo().setInternetReachability(platform::InternetReachability::NotReachable);
    init->watchAd(GetParam().ask);
    EXPECT_FALSE(listener->enabled());
    EXPECT_EQ(events("MatchyLevelWatchAd"), 0u);
    EXPECT_TRUE(game.adsOne().shown(Format::Rewarded).empty());
}

INSTANTIATE_TEST_SUITE_P(Buttons, MatchBoardAds,
    testing::Values(Ask{InitScript::AdAsk::moves, "get_matchgame_moves", 1}, Ask{InitScript::AdAsk::lives, "get_matchgame_life", 0},
        Ask{InitScript::AdAsk::coins, "get_matchgame_gems", 0}),
    [](const auto& info) { return info.param.placement; });

} // namespace
} // namespace paw::test
