/*
 * Plays one long visit to the kitchen, mostly by tapping buttons as a player would: walk in, feed
 * three items, wait, then give one drink. Both halves take items from the same shelf and pour with
 * a held tool over the same bowl. Needs and stock are set at the start and carried through, so the
 * checks on the drink also depend on what the meal left behind.
 */
#include "tests/game/care/kitchen/KitchenFixture.hpp"

#include "game/pet/rooms/SwitchHousesLogic.hpp"
#include "game/shop/shelf/SelectItemsLogic.hpp"

namespace paw::test {

namespace {
constexpr int kFood = 1, kDrinks = 2;
// Game seconds before a pour is abandoned. It keeps the loop finite; the assert after each pour
// then reports a bowl that never filled.
constexpr double kGiveUp = 40;
} // namespace

struct KitchenScenario : KitchenFixture {
    // Holds the tool over the bowl and shakes it there until the bowl's counter ends the game.
    template <class Ended> void pourOverBowl(engine::Vector3 from, engine::Vector3 over, Ended ended) {
        down(from);
        // The end is tested before each step, so the tool is let go without another shake once the
        // game is over.
        for (double t = 0; t < kGiveUp && !ended(); t += 0.1) {
            move(over + engine::Vector3{static_cast<int>(t * 10) % 2 ? 0.6f : -0.6f, 0, 0});
            game.advance(0.1);
        }
        up(over);
    }
    std::map<int, int> gainsOf(std::initializer_list<int> items) {
        std::map<int, int> sum;
        // A repeated item counts each time it is listed, so three of one item give three times its
        // gains.
        for (int item : items) {
            const ReturnInfo::ItemStats s = hub().getItemsStats(item);
            sum[s[2]] += s[0];
            sum[s[3]] += s[1];
        }
        return sum;
    }
};

TEST_F(KitchenScenario, AReturningPlayerFeedsThePetAndGivesItWater) {
    for (auto [item, count] : {std::pair{61, 5}, {81, 5}, {100, 5}, {40, 4}})
        hub().itemStockSet(item, count - hub().itemStockGet(item));
    setNeeds({10, 10, 50, 50, 50, 50});
    game.world().findObjectOfType<SwitchHousesLogic>()->onClickRight();
    game.advance(5);
    if (!game.find("FoodB_2")) {
        ASSERT_TRUE(game.tap("ActionButton"));
    }
    ASSERT_TRUE(game.tap("FoodB_2"));
    game.advance(1);
    SelectItemsLogic& shelf = *kitchen->selectItemsLogic;
    // The shelf chooses which stocked food it offers. The test accepts any of the three and works
    // out the gains from the one shown.
    const int item = shelf.itemNumber;
    ASSERT_TRUE(item == 61 || item == 81 || item == 100) << item;
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(game.tap("itemImage"));
    EXPECT_EQ(hub().itemStockGet(item), 2);
    const std::map<int, int> gains = gainsOf({item, item, item});
    game.advance(0.6);
    const engine::Vector3 bowl = bag().bowlfoodwaterfull->transform().position();
    pourOverBowl(bag().matchTransform->position(), bowl + engine::Vector3{0, 3, 0},
                 [&] { return kitchen->gameStopFood; });
    ASSERT_TRUE(kitchen->gameStopFood) << "the bowl filled";
    EXPECT_EQ(stored(kFood), std::min(100, 10 + gains.at(kFood)));
    game.advance(1.5);
    EXPECT_EQ(childrenOf(bag().ParentFood), 0u);

    game.advance(10);
    kitchen->onWaterBtnClick();
    game.advance(1);
    ASSERT_EQ(shelf.itemNumber, 40);
    ASSERT_TRUE(game.tap("itemImage"));
    EXPECT_EQ(hub().itemStockGet(40), 3);
    game.advance(0.6);
    const int drinksGain = gainsOf({40}).at(kDrinks);
    // The jug hangs `OffsetX` to the side of the finger and its drops start further over still, so
    // the finger is held twice that offset from the bowl.
    pourOverBowl(jug().transform().position(), bowl + engine::Vector3{jug().OffsetX * 2, 3, 0},
                 [&] { return kitchen->gameStopWater; });
    ASSERT_TRUE(kitchen->gameStopWater) << "the bowl filled with water";
    // Still counted from the 10 set at the start: neither the meal nor the wait may have changed
    // the drink need.
    EXPECT_EQ(stored(kDrinks), std::min(100, 10 + drinksGain));
}

} // namespace paw::test
