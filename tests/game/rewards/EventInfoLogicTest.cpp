/*
 * Opens the reward window in the home scene through its different entry points and compares what
 * it shows with what reaches the save: coins, XP, stock, butterflies and flowers. Crane rewards
 * are first collected in the hub and then paid when the window shows them, while the other entry
 * points get their amounts as arguments or draw them. Animations, XP popups and the interstitial
 * run on game time, so the tests advance the clock before reading their results.
 */
#include "tests/game/ads/AdsFixture.hpp"
#include "tests/support/UiBounds.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/objects/GameObject.hpp"
#include "engine/ui/Image.hpp"
#include "engine/math/Random.hpp"
#include "engine/ui/Text.hpp"
#include "game/care/progress/ProgressBar.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "game/rewards/EventInfoLogic.hpp"
#include "game/rewards/RewardKeys.hpp"
#include "game/core/effects/lerpingGlobal.hpp"

#include <vector>

namespace paw::test {
namespace {

struct RewardWindowFixture : AdsFixture {
    void SetUp() override {
        AdsFixture::SetUp();
        home();
    }
    EventInfoLogic& window() {
        return *world().find("Random Events")->child(0).getComponent<EventInfoLogic>();
    }
    ReturnInfo& hub() { return *ReturnInfo::Instance(); }
    int coins() { return game.saveFile().loadInt(keys::coins); }
    int xp() { return game.saveFile().loadInt(keys::forBreed(keys::currentxp, ReturnInfo::getBreed)); }
    std::string shownQuantity() { return window().quantityRewardText->text(); }
    // Skips children that are destroyed but still attached to the holder, so tiles of an earlier
    // reward are not counted.
    std::vector<engine::GameObject*> tiles() {
        std::vector<engine::GameObject*> out;
        engine::GameObject& holder = *window().Holder;
        for (size_t i = 0; i < holder.childCount(); ++i)
            if (!holder.child(i).isDestroyed()) out.push_back(&holder.child(i));
        return out;
    }
    // A seed whose first draw of 0..100 falls in the coin band.
    std::uint64_t coinSeed() {
        // Ends quickly, as 34 of the 101 possible values fit. The search leaves the generator one
        // draw further on, so callers must seed it again with the returned value.
        for (std::uint64_t seed = 1;; ++seed) {
            engine::Random::seed(seed);
            if (engine::Random::range(0, 101) <= 33) return seed;
        }
    }
};

TEST_F(RewardWindowFixture, ASecondCoinDrawInARowBecomesALowerReward) {
    const std::uint64_t seed = coinSeed();
    engine::Random::seed(seed);
    window().rewardGiveLogicRandomEvents();
    EXPECT_EQ(window().lastSavedReward, 1);
    EXPECT_EQ(window().reward->sprite(), "Items/coin2");

    // The same draw again: the coins of the last reward make it a lower one.
    engine::Random::seed(seed);
    // Replays the window's own draws to predict the result: the first number is thrown away, the
    // second, 1 to 3, picks the replacement. The calls must keep the same order and ranges as the
    // code under test.
    engine::Random::range(0, 101);
    const int lower = engine::Random::range(1, 4);
    engine::Random::seed(seed);
    window().rewardGiveLogicRandomEvents();
    // Draws of 1, 2 and 3 are expected to save rewards 2, 3 and 1.
    EXPECT_EQ(window().lastSavedReward, lower == 3 ? 1 : lower + 1);
    EXPECT_EQ(game.preferences().getInt(keys::lastReward), window().lastSavedReward);
}

// Day 3 pays 3 * 7 = 21 coins. On day 7 the toys 1000 and 1001 are already in stock, and the
// window gives 1003 instead of a second copy of either.
TEST_F(RewardWindowFixture, TheStreakGivesDayTimesSevenCoinsAndATheSeventhDayAToy) {
    const int before = coins();
    window().showRewardDailyReward(3);
    EXPECT_EQ(coins(), before + 21);
    EXPECT_EQ(shownQuantity(), "21x");
    EXPECT_TRUE(window().gameObject().activeSelf());
    game.advance(3.6);
    EXPECT_EQ(window().getComponent<engine::Animator>()->currentStateName(), "out");

    hub().itemStockSet(1001, 1);
    hub().itemStockSet(1000, 1);
    window().showRewardDailyReward(7);
    EXPECT_EQ(hub().itemStockGet(1003), 1);
    EXPECT_EQ(window().reward->sprite(), "Toys/" + ReturnInfo::getItemImgName(1003));
}

// The two entries keep a tile each, but their XP is paid as one sum, 10 + 15 = 25. Showing them
// empties the hub's list, so the same reward cannot be shown twice. The "wait" flag goes with a
// window that stays open until the player closes it.
TEST_F(RewardWindowFixture, CraneXpShowsTwoTilesAndOnePopupOfTheirSum) {
    hub().setCraneReward(-69, 10, true);
    hub().setCraneReward(-69, 15, true);
    const int before = xp();
    window().showRewardPassReward(0, 0);
    ASSERT_EQ(tiles().size(), 2u);
    for (engine::GameObject* tile : tiles())
        EXPECT_EQ(tile->getComponent<engine::Image>()->sprite(), "xp1");
    EXPECT_TRUE(window().getComponent<engine::Animator>()->getBool("wait"));
    EXPECT_TRUE(hub().dictOfCraneRewardsXp.empty());
    game.advance(3.5);
    engine::GameObject* popup = lerpingGlobal::Instance()->XpFab_Large.get();
    ASSERT_NE(popup, nullptr);
    ASSERT_GT(popup->transform().childCount(), 0u);
    expectOnScreenAbove(popup->child(0), *world().find("CanvasCoins"), window().gameObject());
    game.advance(4.5);
    EXPECT_EQ(xp(), before + 25);
    EXPECT_TRUE(window().gameObject().activeSelf()) << "stays until closed";
    ASSERT_TRUE(game.tap("closeRewardWindow"));
    game.advance(0.5);
    EXPECT_FALSE(window().gameObject().activeSelf());
}

// With nothing collected the window must not open, and "wait" must stay unset.
TEST_F(RewardWindowFixture, AnEmptyCraneRewardShowsNothing) {
    window().showRewardPassReward(0, 0);
    EXPECT_FALSE(window().gameObject().activeSelf());
    EXPECT_FALSE(window().getComponent<engine::Animator>()->getBool("wait"));
}

// The crane entries also add up to 80, but the coins must rise by 80 and not 160: the amount
// passed in is what gets paid. A later call with 12 XP and no coins still makes a tile, with the
// row hidden.
TEST_F(RewardWindowFixture, TheCupGamePaysItsOwnCoinAmountOnOneTile) {
    hub().setCraneReward(1, 30, true);
    hub().setCraneReward(1, 50, true);
    const int before = coins();
    window().showRewardCupGame(0, 80);
    ASSERT_EQ(tiles().size(), 1u);
    EXPECT_EQ(tiles()[0]->child(0).getComponent<engine::Text>()->text(), "80x");
    EXPECT_EQ(coins(), before + 80);
    EXPECT_TRUE(window().RewardMultiple_NOFF->activeSelf());

    window().showRewardCupGame(12, 0);
    game.frame();
    EXPECT_EQ(tiles().size(), 1u) << "the XP tile";
    EXPECT_FALSE(window().RewardMultiple_NOFF->activeSelf()) << "the row waits for items or coins";
}

// The argument is 2 in all three calls, so the change from butterfly to flower comes from how many
// gifts were claimed before, and the saved count ends at 3.
TEST_F(RewardWindowFixture, RetentionGivesButterfliesTwiceThenAFlower) {
    const size_t buts = ReturnInfo::butsHave->size();
    const size_t flowers = ReturnInfo::flowersHave->size();
    window().rewardGiveLogicRetention(2);
    window().rewardGiveLogicRetention(2);
    EXPECT_EQ(ReturnInfo::butsHave->size(), buts + 2);
    window().rewardGiveLogicRetention(2);
    EXPECT_EQ(ReturnInfo::flowersHave->size(), flowers + 1);
    EXPECT_EQ(game.saveFile().loadInt(keys::retentionRewardClaimedInt), 3);
    EXPECT_EQ(game.saveFile().loadInt(keys::dayRewardSaved), 15);
}

TEST_F(RewardWindowFixture, TheRetentionGiftsGreetingFloatsOverTheWindowOnTheScreen) {
    window().rewardGiveLogicRetention(2);
    engine::GameObject& greeting = *lerpingGlobal::Instance()->textShowFabOnceObject;
    // One frame runs before the positions are compared; x and y may differ by at most 1, and depth
    // is not checked.
    game.frame();
    const engine::Vector3 at = greeting.transform().position();
    const engine::Vector3 windowAt = window().transform().position();
    EXPECT_NEAR(at.x, windowAt.x, 1);
    EXPECT_NEAR(at.y, windowAt.y, 1);
}

TEST_F(RewardWindowFixture, AFertiliserAddsTheQuantityItShows) {
    const int before = hub().itemStockGet(501);
    window().setReward(501, 2);
    EXPECT_EQ(shownQuantity(), "2x");
    EXPECT_EQ(hub().itemStockGet(501), before + 2);
    EXPECT_EQ(window().reward->sprite(), "Garden/" + ReturnInfo::getItemImgName(501));
}

// Nothing has been shown at 0.9 seconds, and the ad is there by 1.5.
TEST_F(RewardWindowFixture, AFailureAsksForTheInterstitialASecondLaterOnlyOnline) {
    game.adsOne().script().clearRecords();
    window().showFailed();
    EXPECT_TRUE(window().failedShow->activeSelf());
    game.advance(0.9);
    EXPECT_TRUE(game.adsOne().shown(Format::Interstitial).empty());
    game.advance(0.6);
    EXPECT_EQ(game.adsOne().shown(Format::Interstitial), std::vector<std::string>{"random_events_failed"});

    // The records are cleared again so that the ad of the first failure does not count in the
    // offline round.
    game.adsOne().script().clearRecords();
    game.deviceInfo().setInternetReachability(platform::InternetReachability::NotReachable);
    window().showFailed();
    game.advance(1.5);
    EXPECT_TRUE(game.adsOne().shown(Format::Interstitial).empty());
}

} // namespace
} // namespace paw::test
