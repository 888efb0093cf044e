/*
 * Exercises a rotating sale that offers one apparel item at a reduced price for four days. The
 * save file holds the start time, the sale's number and the previous item, and opening the window
 * decides from them whether to keep the offer or draw the next. Buying goes through the claim
 * button and the shared item unlocks, which also limit what can be drawn.
 */
#include "tests/game/rewards/timed/TimedRewardsFixture.hpp"

#include "engine/math/Random.hpp"
#include "game/rewards/timed/salesRewardDays.hpp"
#include "game/shop/apparel/ItemBuyWithCoins.hpp"

namespace paw::test {
namespace {

constexpr std::int64_t kSaleMs = 4 * 86'400'000LL;

struct Sales : TimedRewardsFixture {
    salesRewardDays& sales() { return *world().find("salesRewardBtn")->getComponent<salesRewardDays>(); }
    ReturnInfo& hub() { return *ReturnInfo::Instance(); }
    // The start is counted back from the cloud clock, not the device clock, so an age of exactly
    // four days can be set to the millisecond.
    void saleStartedBefore(std::int64_t ms, int sale) {
        game.saveFile().saveLong("salesRewardItemGeneratedAt", CloudGet::unixTime - ms);
        game.saveFile().saveInt("salesRewardIteration", sale);
        game.saveFile().saveInt("previousItemSalesGen", 11);
    }
};

TEST_F(Sales, AFirstOpeningOffersThePetItemAtSixtyPercentOff) {
    sales().onOpenRewardsWindow();
    EXPECT_EQ(sales().currentItemOnSale, 11);
    EXPECT_EQ(sales().percentOffTxt->text(), "-60%");
    EXPECT_EQ(sales().priceCoinsTxt->text(), "520x");
    EXPECT_EQ(sales().priceCoinsOldTxt->text(), "1300x");
    EXPECT_TRUE(sales().retentionWindow_NOFF->activeSelf());
    EXPECT_EQ(sales().itemOnSaleParent->childCount(), 1u);
    EXPECT_EQ(game.saveFile().loadLong("salesRewardItemGeneratedAt", 0), CloudGet::unixTime);
}

TEST_F(Sales, TheDiscountFollowsTheFullPrice) {
    struct Case {
        int full, sale;
    };
    // The rate is not monotonic: 499 loses 35% (324.35 gives 324), 500 loses 45%, 1300 loses 60%,
    // 2500 loses 35% again and 5001 loses 70% (1500.3 gives 1500).
    for (const Case& c :
         {Case{499, 324}, Case{500, 275}, Case{1300, 520}, Case{2500, 1625}, Case{5001, 1500}})
        EXPECT_EQ(salesRewardDays::salePriceOf(c.full), c.sale) << c.full;
}

TEST_F(Sales, TheNextSaleComesOnlyAfterMoreThanFourDays) {
    saleStartedBefore(kSaleMs, 1);
    sales().onOpenRewardsWindow();
    EXPECT_EQ(sales().currentItemOnSale, 11);
    sales().onCloseRewardsWindow();

    // Exactly four days still keeps item 11; one second more moves on to item 17 and sale 2.
    saleStartedBefore(kSaleMs + 1000, 1);
    sales().onOpenRewardsWindow();
    EXPECT_EQ(sales().currentItemOnSale, 17);
    EXPECT_EQ(game.saveFile().loadInt("salesRewardIteration"), 2);
}

TEST_F(Sales, TooFewCoinsBuyNothingAndEnoughBuyAtTheSalePrice) {
    // One coin short of the sale price of 520. With 600 the same open offer goes through and
    // leaves 80.
    setCoins(519);
    sales().onOpenRewardsWindow();
    sales().onClaimBtnClick();
    EXPECT_FALSE(hub().getItemUnlocked(11));
    EXPECT_EQ(coins(), 519);
    EXPECT_EQ(game.saveFile().loadInt("salesRewardIterationClaimed"), 0);

    setCoins(600);
    sales().onClaimBtnClick();
    EXPECT_TRUE(hub().getItemUnlocked(11));
    EXPECT_EQ(coins(), 80);
    EXPECT_EQ(sales().claimBtnText->text(), "...");
}

TEST_F(Sales, ADrawOfThePreviousItemTakesAnotherUnownedOne) {
    for (int item = 3; item <= salesRewardDays::items; ++item)
        hub().setItemUnlocked(item);
    game.saveFile().saveInt("previousItemSalesGen", 1);
    for (std::uint64_t seed = 1; seed <= 8; ++seed) {
        engine::Random::seed(seed);
        // Written again for every seed, so each draw must avoid item 1 whatever the draw before it
        // saved. Only items 1 and 2 are unowned, which leaves 2 as the one valid answer.
        game.saveFile().saveInt("previousItemSalesGen", 1);
        EXPECT_EQ(sales().getNextItem(), 2) << seed;
    }
}

TEST_F(Sales, WithEveryItemOwnedTheSalesEndWithAMessage) {
    for (int item = 1; item <= salesRewardDays::items; ++item)
        hub().setItemUnlocked(item);
    sales().onOpenRewardsWindow();
    EXPECT_EQ(sales().comeBackInTimeTxt->text(), "Bravo you unlocked all items!\nMore items coming soon :)");
    EXPECT_TRUE(sales().comeBackInTime_NOFF->activeSelf());
    // The message must outlast two seconds of updates, not just the opening frame.
    game.advance(2);
    EXPECT_EQ(sales().comeBackInTimeTxt->text(), "Bravo you unlocked all items!\nMore items coming soon :)");
}

} // namespace
} // namespace paw::test
