/*
 * Plays the feeding meal through the kitchen fixture and checks needs, stock and leftover objects.
 * A dropped item puts its gains into `statsValueHolder`; the stored need moves only when the
 * counter has seen enough food pieces. The tests therefore open the meal first, drop or click
 * items next, and land pieces last. Stock runs alongside: a click on the shelf takes an item out,
 * and stopping the meal early puts it back. Time moves only through `game.frame()` and
 * `game.advance()`.
 */
#include "tests/game/care/kitchen/KitchenFixture.hpp"

#include "engine/animation/Animator.hpp"
#include "game/care/needs/btnInstructionPet.hpp"
#include "game/pet/rooms/SwitchHousesLogic.hpp"
#include "game/shop/shelf/SelectItemsLogic.hpp"

namespace paw::test {

namespace {
// Need ids, used as keys of `statsValueHolder` and by `stored()`. The list given to `setNeeds`
// starts at need 1, so id 1 is its first value and id 2 its second.
constexpr int kFood = 1, kDrinks = 2;
} // namespace

using KitchenFoodTest = KitchenFixture;

TEST_F(KitchenFoodTest, DroppedItemsAddTheirGainsUntilTheMealEnds) {
    setNeeds({20, 20, 50, 50, 50, 50});
    openFood();
    using Needs = std::map<int, int>;
    // A copy rather than a reference, so the later comparison shows that dropping items left the
    // carried needs as they were.
    const Needs before(carried().statsPet.begin(), carried().statsPet.end());
    std::map<int, int> expected;
    for (int item : {60, 60, 61}) {
        // An item has two gains: entry 0 goes to the need named by entry 2, entry 1 to the need
        // named by entry 3. Adding with += matters because item 60 comes twice and several items
        // may feed the same need.
        const ReturnInfo::ItemStats stats = hub().getItemsStats(item);
        expected[stats[2]] += stats[0];
        expected[stats[3]] += stats[1];
        drops().dropThisItem(item, kitchenLogic::foodStore);
    }
    for (const auto& [need, gain] : expected)
        EXPECT_EQ(carried().statsValueHolder[need], gain) << "need " << need;
    EXPECT_EQ(Needs(carried().statsPet.begin(), carried().statsPet.end()), before);
    EXPECT_EQ(drops().itemHolderList, (std::vector<int>{60, 60, 61}));
    EXPECT_TRUE(bag().startGame);

    engine::Collider2D& piece = tagged("foodDrop");
    engine::Collider2D& other = tagged("waterDropBowl");
    // Sixty landings of the wrong tag would be enough to end a meal. The count of 49 after the
    // next call shows that none of them was taken.
    land(foodCounter(), other, 60);
    land(foodCounter(), piece, 49);
    EXPECT_EQ(foodCounter().countFoodInt, 49);
    EXPECT_FALSE(kitchen->gameStopFood);
    EXPECT_EQ(stored(kFood), 20);
    EXPECT_TRUE(ghostWallUp());
    // The 50th food piece ends the meal: pending gains reach the stored need, capped at 100, and
    // the ghost wall goes down in the same step.
    land(foodCounter(), piece, 1);
    EXPECT_TRUE(foodCounter().sayOnce);
    EXPECT_FALSE(ghostWallUp()) << "the small pets make room at the meal's end";
    EXPECT_TRUE(kitchen->gameStopFood);
    EXPECT_FALSE(bag().startGame);
    const int fed = stored(kFood);
    EXPECT_EQ(fed, std::min(100, 20 + expected[kFood]));
    // The ended counter stays active for another second, so pieces can still reach it. They must
    // not apply the gains a second time.
    land(foodCounter(), piece, 60);
    EXPECT_EQ(stored(kFood), fed) << "later pieces end nothing";
    EXPECT_TRUE(foodCounter().gameObject().activeSelf());
    game.advance(1.05);
    EXPECT_FALSE(foodCounter().gameObject().activeSelf()) << "cleaned up a second after the end";
    EXPECT_FALSE(foodCounter().sayOnce);
}

// The item falls into the bowl as its own picture, not as a plain piece.
TEST_F(KitchenFoodTest, ADroppedItemShowsTheItemsPicture) {
    openFood();
    drops().dropThisItem(60, kitchenLogic::foodStore);
    game.advance(0.1);
    std::vector<std::string> shown;
    // Inactive objects are skipped, and the names are gathered in a list so that a second picture
    // for the same item would fail the comparison too.
    game.world().forEachObject([&](engine::GameObject& o) {
        auto* image = o.getComponent<engine::Image>();
        if (o.name() == "itemDropped" && image && o.activeInHierarchy()) shown.push_back(image->sprite());
    });
    EXPECT_EQ(shown, std::vector<std::string>{"Items/" + ReturnInfo::getItemImgName(60)});
}

TEST_F(KitchenFoodTest, TheHeldBagPoursTwoPiecesPerShake) {
    openFood();
    drops().dropThisItem(60, kitchenLogic::foodStore);
    game.advance(0.1);
    const engine::Vector3 home = bag().matchTransform->position();
    down(home);
    ASSERT_TRUE(bag().isBeingHeld);
    game.advance(1);
    EXPECT_EQ(childrenOf(bag().ParentFood), 0u) << "held still pours nothing";
    // Shake: well over 0.25 between every two samples, for a second.
    for (int i = 0; i < 10; ++i) {
        // The first move is 1 unit from home, each later one swings 2 units from side to side, far
        // beyond the 0.25 a shake needs.
        move(home + engine::Vector3{(i % 2) ? 1.f : -1.f, 0, 0});
        game.advance(foodLogic::samplePeriod);
    }
    const size_t poured = childrenOf(bag().ParentFood);
    EXPECT_GT(poured, 0u);
    EXPECT_EQ(poured % 2, 0u) << "pieces come in twos";
    // One second holds five gaps of 0.2 s, so at most six pours with one at each end, or 12
    // pieces.
    EXPECT_LE(poured, 2u * 6) << "at most one pour per 0.2 s";
    up(home);
    EXPECT_FALSE(bag().isBeingHeld);
}

// The meal open with five of item 60 in stock, and the shelf that hands them out.
SelectItemsLogic* mealOfFive(KitchenFixture& kitchen) {
    // `itemStockSet` takes a difference, not a total: with 2 in stock it is passed 3, with 7 it is
    // passed -2, and both end at 5.
    kitchen.hub().itemStockSet(60, 5 - kitchen.hub().itemStockGet(60));
    kitchen.openFood();
    // May be null, so callers assert on it before the first click.
    return kitchen.kitchen->selectItemsLogic.get();
}

TEST_F(KitchenFoodTest, LeavingMidMealGivesTheItemsBack) {
    SelectItemsLogic* shelf = mealOfFive(*this);
    ASSERT_NE(shelf, nullptr);
    shelf->onItemClick();
    shelf->onItemClick();
    ASSERT_EQ(hub().itemStockGet(60), 3);
    kitchen->stopAllGames();
    EXPECT_EQ(hub().itemStockGet(60), 5);

    // The second half starts again from a stock of 5. One click leaves 4, and because the meal is
    // finished before the stop, 4 is what remains.
    openFood();
    shelf->onItemClick();
    land(foodCounter(), tagged("foodDrop"), countFood::mealPieces);
    kitchen->stopAllGames();
    EXPECT_EQ(hub().itemStockGet(60), 4) << "an eaten meal is not given back";
}

// Walking out of the kitchen mid-meal ends the meal as any other stop does: the items in the box,
// the box and the hint's hand go, and the items come back to stock.
TEST_F(KitchenFoodTest, WalkingOutMidMealClearsTheKitchenAndGivesTheItemsBack) {
    SelectItemsLogic* shelf = mealOfFive(*this);
    ASSERT_NE(shelf, nullptr);
    shelf->onItemClick();
    game.frame();
    ASSERT_EQ(childrenOf(drops().itemsParent), 1u);
    ASSERT_TRUE(kitchen->btnInstructions->enabled());
    ASSERT_EQ(hub().itemStockGet(60), 4);
    kitchen->mainButtonsLogicS->switchHousesLogicS->ChangeDirectBedroomHouse();
    game.advance(1);
    EXPECT_EQ(childrenOf(drops().itemsParent), 0u);
    EXPECT_FALSE(kitchen->foodBagSetItemsIn->gameObject().activeInHierarchy());
    EXPECT_FALSE(kitchen->btnInstructions->enabled());
    EXPECT_EQ(hub().itemStockGet(60), 5);
}

// A walk through the rooms with no meal or drink going on leaves the kitchen alone: the garden
// film's flower, counted as used, is not handed back as a cancelled meal's item.
TEST_F(KitchenFoodTest, AWalkWithNoMealGoingOnGivesNothingBack) {
    hub().setDefaultGardenStockForMovie();
    ASSERT_EQ(hub().itemStockGet(300), 1);
    kitchen->mainButtonsLogicS->switchHousesLogicS->ChangeDirectBedroomHouse();
    game.advance(1);
    EXPECT_EQ(hub().itemStockGet(300), 1);
}

TEST_F(KitchenFoodTest, AFullPetRefusesTheButton) {
    for (int need : {kFood, kDrinks}) {
        setNeeds({need == kFood ? 95 : 10, need == kDrinks ? 95 : 10, 50, 50, 50, 50});
        // A marker value: opening a meal or drink would be free to reset the pending gains, but a
        // refused press must leave this 7 in place.
        carried().statsValueHolder[kFood] = 7;
        if (need == kFood)
            kitchen->onFoodBtnClick();
        else
            kitchen->onWaterBtnClick();
        game.advance(1);
        EXPECT_EQ(kitchen->foodOrWater, 0) << "need " << need;
        EXPECT_FALSE(bag().gameObject().activeSelf());
        EXPECT_EQ(carried().statsValueHolder[kFood], 7) << "pending gains untouched";
    }
    // The other side of the limit: food at 95 was refused above, 94 still opens the meal.
    setNeeds({94, 10, 50, 50, 50, 50});
    openFood();
    EXPECT_EQ(kitchen->foodOrWater, 1);
    EXPECT_TRUE(bag().gameObject().activeSelf());
}

TEST_F(KitchenFoodTest, AtLevelOneTheHintFollowsTheBag) {
    openFood();
    btnInstructionPet& hint = *kitchen->btnInstructions;
    EXPECT_FALSE(hint.enabled());
    drops().dropThisItem(60, kitchenLogic::foodStore);
    // The hint is still off when the meal opens; it is checked one frame after the first item is
    // in.
    game.frame();
    EXPECT_TRUE(hint.enabled());
    EXPECT_EQ(hint.testThis, 1);
    EXPECT_TRUE(hint.handShowObj->activeSelf());
    game.advance(1.05);
    EXPECT_NEAR(hint.objectToLerp->localPosition().x, hint.foodBag->transform().localPosition().x, 1e-4);
    EXPECT_FALSE(hint.startLerping) << "arrived, gesture played";
}

} // namespace paw::test
