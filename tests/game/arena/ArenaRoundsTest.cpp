/*
 * Drives whole rounds of the arena and checks what carries over from one to the next: the level,
 * the ball's size, its weight, and the pace of offers, interstitials and rewards. Each test opens
 * the arena first and calls playAndLand where a running round is needed, then acts through button
 * taps or direct calls on round(). Later steps read what earlier ones left behind, so the order
 * inside a test matters. The last two tests cover leaving for the home scene and a duplicate
 * GameLogicMultiplayer.
 */
#include "tests/game/arena/ArenaFixture.hpp"

#include "engine/math/Mathf.hpp"
#include "engine/objects/Screen.hpp"
#include "game/ads/offers/watchAnAdWithReward.hpp"

namespace paw::test {
namespace {

// Looks at the first child of LevelParent only, so the wanted level must stand in front. The
// prefix match lets a suffix such as (Clone) follow the number.
bool hasLevel(engine::World& world, int n) {
    engine::Transform* level = world.find("LevelParent")->transform().getChild(0);
    return level && level->gameObject().name().starts_with("Level" + std::to_string(n));
}

TEST_F(ArenaFixture, TheFirstRoundTakesTheLevelAfterTheDrawAndLaterRoomsCycle) {
    openArena();
    // Read before the round starts, because landing moves the counter on: a draw of 0 to 2 becomes
    // level 1 to 3.
    const int drawn = round().countLevels;
    ASSERT_GE(drawn, 0);
    ASSERT_LE(drawn, 2);
    playAndLand();
    int expected = drawn + 1;
    for (int room = 0; room < 4; ++room) {
        SCOPED_TRACE(room);
        game.frame();
        EXPECT_EQ(round().countLevels, expected);
        EXPECT_TRUE(hasLevel(world(), expected));
        round().startLevelNewRoom();
        // Wraps 3 back to 1, so a draw of 1 gives the rooms 2, 3, 1, 2.
        expected = expected % 3 + 1;
    }
}

TEST_F(ArenaFixture, RestartKeepsTheSizeAtDeathANewRoomStartsAtOneAndBothKeepTheWeight) {
    openArena();
    playAndLand();
    player().btnOpenMouth();
    // Each creature bite is capped at 0.0003 here, so five take the size from 1 to 1.0015.
    for (int i = 0; i < 5; ++i)
        player().setPlayerSize(0, PlayerActual::kCreature);
    const float grown = player().getPlayerSize();
    EXPECT_NEAR(grown, 1.0015f, 1e-6f);
    touch(creature(3, false));
    // Taken after the ball is eaten, since this is the weight both buttons must carry over.
    const float weight = round().playerScore;
    ASSERT_FALSE(player().gameObject().activeSelf()) << "eaten";
    game.advance(1.5);
    EXPECT_TRUE(shown("RestartSetBtn"));

    ASSERT_TRUE(game.tap("RestartBtn"));
    EXPECT_NEAR(player().getPlayerSize(), engine::Mathf::round(grown, 3), 1e-6f) << "kept to three places";
    EXPECT_FLOAT_EQ(round().playerScore, weight);

    ASSERT_TRUE(game.tap("NewRoomBtn"));
    EXPECT_EQ(player().getPlayerSize(), 1);
    EXPECT_FLOAT_EQ(round().playerScore, weight);
}

TEST_F(ArenaFixture, OffersComeAfterTwoAndThreeRoundsInTurnAndTheInterstitialAfterFiveWithAnOffer) {
    openArena();
    playAndLand();
    std::vector<int> offeredAfter;
    std::vector<int> interstitialAfter;
    for (int n = 1; n <= 12; ++n) {
        round().onMainPlayerEaten();
        // The offer opens through a delayed invoke, so a pending invoke is the sign that this
        // round earned one.
        if (menu().isInvoking("watchAddWindowShowRandom")) offeredAfter.push_back(n);
        if (round().countInterstitialAds == 0) interstitialAfter.push_back(n);
        // Without this the offer would open during the five seconds below.
        menu().cancelInvoke("watchAddWindowShowRandom");
        game.advance(5); // the next interstitial loads meanwhile
    }
    EXPECT_EQ(offeredAfter, (std::vector<int>{2, 5, 7, 10, 12}));
    // Five rounds at least, the round after an offer, and an interstitial ready on the network.
    EXPECT_EQ(interstitialAfter, (std::vector<int>{6, 11}));
}

TEST_F(ArenaFixture, DoubleCoinsWithoutPicksGivesTenAndUnknownRewardsDoNothing) {
    openArena();
    watchAnAdWithReward& offer = *menu().watchAnAdWithRewardS;
    for (int unknown : {0, 7, -1}) {
        SCOPED_TRACE(unknown);
        // Opened again for each id, so that finding it still active afterwards proves the id was
        // ignored.
        offer.showWatchAddWindow(2);
        const int before = coins();
        round().onAdsReward(unknown);
        EXPECT_TRUE(offer.gameObject().activeSelf()) << "not even the offer is hidden";
        EXPECT_EQ(coins(), before);
    }
    const int before = coins();
    // No round was played, so there are no picked coins to double and the reward falls back to
    // ten.
    round().onAdsReward(2);
    EXPECT_FALSE(offer.gameObject().activeSelf());
    EXPECT_EQ(coins(), before + 10);
    EXPECT_TRUE(menuShows("Reward:\n10x Coins"));
}

TEST_F(ArenaFixture, TheGrowthAfterARoundIsMeasuredFromItsStart) {
    openArena();
    playAndLand();
    const float start = round().sizeOnStart;
    // Growth is the gain relative to the start: (1.5 - 1) * 100 = 50.
    round().playerScore = start * 1.5f;
    EXPECT_FLOAT_EQ(round().growthPercentage(), 50);
}

} // namespace
} // namespace paw::test

namespace paw::test {
namespace {

TEST_F(ArenaFixture, TheHomeButtonTurnsTheScreenBackToLandscapeAndOpensTheHome) {
    openArena();
    ASSERT_TRUE(game.tap("HomeBtn"));
    landIn(sceneNames::MainActivity);
    EXPECT_TRUE(inScene(sceneNames::MainActivity));
    EXPECT_EQ(engine::Screen::orientation(), engine::ScreenOrientation::LandscapeLeft);
}

TEST_F(ArenaFixture, ASecondRoundLogicRemovesItselfAndTheFirstStaysTheOne) {
    openArena();
    GameLogicMultiplayer* first = GameLogicMultiplayer::Instance();
    world().createObject("SecondRound").addComponent<GameLogicMultiplayer>();
    game.frame();
    // The whole object goes, not just the added component, and it is looked for after a frame
    // because removal is not immediate.
    EXPECT_EQ(world().find("SecondRound"), nullptr);
    EXPECT_EQ(GameLogicMultiplayer::Instance(), first);
}

} // namespace
} // namespace paw::test
