/*
 * Checks the tutorial's water steps: what step 48 does to the drinks and the coins, and the detour
 * from 500 to 508 through the empty shelf and the drinks store. Step 48 empties the shelf, which
 * is why the first shelf click opens the store, and it gives a poor player the coins that the
 * purchases then use up. Inside the store the counter decides what a click may do, so the long
 * test tries a wrong purchase and early closes before the permitted ones. The detour ends by
 * setting the counter back to 49, from where three picks and a timer lead to 53.
 */
#include "tests/game/guide/steps/TutorialStepsFixture.hpp"

#include "engine/ui/Button.hpp"
#include "engine/objects/Transform.hpp"
#include "engine/objects/World.hpp"
#include "game/shop/store/itemBuyLogic.hpp"
#include "game/shop/store/setStoreSpecifics.hpp"

namespace paw::test {
namespace {

struct DrinksSteps : TutorialStepsFixture {
    engine::GameObject& drinksStore() { return *store().storeDrinks_NOFF; }
    // Finds the item's card by its name under the store, such as card40 for water, and calls its
    // click handler directly, so no touch on the screen is involved.
    void buy(int item) {
        drinksStore()
            .transform()
            .find("card" + std::to_string(item))
            ->gameObject()
            .getComponent<itemBuyLogic>()
            ->onClick();
    }
    void closeStore() { drinksStore().getComponent<setStoreSpecifics>()->onClickClose(); }
    int waterPrice() { return info().getItemsStats(40)[4]; }
};

TEST_F(DrinksSteps, TheWaterStepEmptiesTheDrinksAndGivesCoinsOnlyForLessThanThreeWaters) {
    const int threeWaters = 3 * waterPrice();
    struct Case {
        int before, after;
    };
    // The limit is strict. With a water price of 20, three waters cost 60: a player with 59 coins
    // gets 60 more and ends at 119, while one with exactly 60 gets nothing.
    for (Case c : {Case{10, 10 + threeWaters}, Case{threeWaters - 1, 2 * threeWaters - 1},
                   Case{threeWaters, threeWaters}, Case{threeWaters + 25, threeWaters + 25}}) {
        stock({{40, 2}, {41, 1}, {43, 4}, {45, 1}, {160, 2}});
        coins(c.before);
        tutorialAt(47);
        machine().tutorialPositions(48);
        EXPECT_EQ(info().getCoinNumber(), c.after) << c.before;
        for (int drink = 40; drink <= 45; ++drink)
            EXPECT_EQ(ReturnInfo::itemStockGetStatic(drink), 0) << drink;
        EXPECT_EQ(ReturnInfo::itemStockGetStatic(160), 2) << "only the drinks go";
    }
}

// From the water button through the empty shelf, the store with its three waters and its close, back to
// the three drinks taken from the shelf.
TEST_F(DrinksSteps, TheEmptyShelfLeadsToTheStoreWhereOnlyWaterIsBoughtAndTheCloseWaitsForItsStep) {
    // Ten coins are fewer than three waters cost, so step 48 adds the price of three and the
    // purchases below can be paid.
    coins(10);
    tutorialAt(46);
    machine().tutorialPositions(47);
    hub().onHelperLogicClick();
    ASSERT_EQ(step(), 48) << "the cloud leads to the kitchen";
    untilMainLoop();
    game.advance(1.1);
    EXPECT_EQ(zaruText(), texts().newTutorialSayZaru(language(), 13));
    ASSERT_TRUE(game.tap("WaterB_1"));
    game.frame();
    ASSERT_EQ(step(), 49);
    game.advance(1.55);
    ASSERT_EQ(step(), 500);
    EXPECT_EQ(zaruText(), texts().zaruTutorialSayExtra(language(), 3));
    game.advance(3.05);
    ASSERT_EQ(step(), 501);
    shelf().onItemClick();
    EXPECT_TRUE(drinksStore().activeInHierarchy()) << "the empty shelf opens the drinks store";
    EXPECT_EQ(step(), 502);
    game.advance(1.05);
    ASSERT_EQ(step(), 503);
    EXPECT_EQ(zaruText(), texts().zaruTutorialSayExtra(language(), 5));
    buy(41);
    EXPECT_EQ(ReturnInfo::itemStockGetStatic(41), 0) << "only water can be bought";
    EXPECT_EQ(step(), 503);
    closeStore();
    EXPECT_TRUE(drinksStore().activeInHierarchy()) << "the store stays open before its close step";
    // The purchases lead through 504 and 505 to 506. The close is still refused there, since 507
    // comes by the timer and not by the last purchase.
    for (int water = 1; water <= 3; ++water) {
        buy(40);
        EXPECT_EQ(ReturnInfo::itemStockGetStatic(40), water);
        EXPECT_EQ(step(), 503 + water);
    }
    closeStore();
    EXPECT_TRUE(drinksStore().activeInHierarchy());
    game.advance(1.55);
    ASSERT_EQ(step(), 507);
    closeStore();
    EXPECT_FALSE(drinksStore().activeInHierarchy());
    EXPECT_EQ(step(), 49) << "508 sets the counter back";
    EXPECT_EQ(zaruText(), texts().newTutorialSayZaru(language(), 20));
    // The picks use up the three bought waters and move the counter to 50, 51 and 52; the timer
    // then brings 53.
    for (int drink = 1; drink <= 3; ++drink) {
        shelf().onItemClick();
        EXPECT_EQ(step(), 49 + drink);
    }
    EXPECT_EQ(ReturnInfo::itemStockGetStatic(40), 0);
    game.advance(1.05);
    EXPECT_EQ(step(), 53);
    EXPECT_EQ(zaruText(), texts().newTutorialSayZaru(language(), 21)) << "now pour into the bowl";
}

} // namespace
} // namespace paw::test
