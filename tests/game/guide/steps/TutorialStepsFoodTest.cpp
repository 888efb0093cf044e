/*
 * Tests the tutorial's feeding steps from the pet's wish at 17 to 29, with the picks from the
 * shelf and the pieces that fall into the bowl. The long test follows the player's way, where
 * clicks, picks and counted pieces move the step counter and timers fill the gaps. The other two
 * start at a single step with a prepared shelf or a missing speech cloud.
 */
#include "tests/game/guide/steps/TutorialStepsFixture.hpp"

#include "engine/physics/BoxCollider2D.hpp"
#include "engine/objects/World.hpp"
#include "game/care/kitchen/countFood.hpp"
#include "game/care/kitchen/kitchenLogic.hpp"

namespace paw::test {
namespace {

struct FoodSteps : TutorialStepsFixture {
    int foodStock() {
        return ReturnInfo::itemStockGetStatic(61) + ReturnInfo::itemStockGetStatic(81) +
               ReturnInfo::itemStockGetStatic(100);
    }
};

TEST_F(FoodSteps, ThePetsWishTheFoodButtonThreeItemsAndTheShakenBagMakeTheMeal) {
    stock({{61, 3}, {81, 3}, {100, 3}});
    tutorialAt(16);
    machine().tutorialPositions(17);
    EXPECT_EQ(zaruText(), texts().newTutorialSayZaru(language(), 7));
    game.advance(4.1);
    ASSERT_EQ(step(), 18);
    hub().onHelperLogicClick();
    ASSERT_EQ(step(), 19) << "the cloud leads to the kitchen";
    pet().headReaction();
    game.frame();
    hub().onClickFood();
    EXPECT_EQ(step(), 19) << "not while the pet reacts";
    game.advance(1.1);
    EXPECT_EQ(zaruText(), texts().newTutorialSayZaru(language(), 9)) << "the hand at the food button";
    // The food button was refused during the head reaction, so the pet has to be back in its main
    // loop before the tap can count.
    untilMainLoop();
    ASSERT_TRUE(game.tap("FoodB_2"));
    game.frame();
    ASSERT_EQ(step(), 20);
    game.advance(1.1);
    EXPECT_EQ(zaruText(), texts().newTutorialSayZaru(language(), 10));
    for (int item = 0; item < 3; ++item)
        shelf().onItemClick();
    EXPECT_EQ(step(), 23);
    EXPECT_EQ(stars().activatedStars, 3);
    game.advance(1.05);
    ASSERT_EQ(step(), 24);
    EXPECT_EQ(zaruText(), texts().newTutorialSayZaru(language(), 11)) << "shake the bag";

    countFood& bowl = *world().findObjectOfType<countFood>();
    kitchenLogic& kitchen = *world().findObjectOfType<kitchenLogic>();
    // A tagged object with a collider stands in for the falling food. It is handed to the bowl's
    // trigger directly, and the same piece counts again at each call, so no physics has to run.
    engine::GameObject& piece = world().createObject("piece");
    piece.setTag(std::string(countFood::pieceTag));
    auto& collider = piece.addComponent<engine::BoxCollider2D>();
    struct Drop {
        int drops, step;
    };
    int dropped = 0;
    // The limits are 16, 33 and 50 pieces, checked on both sides. The count carries over between
    // the entries: after 15 drops the second entry adds one and the third adds 16 more. Only the
    // fiftieth piece sets gameStopFood.
    for (Drop d : {Drop{15, 24}, Drop{16, 25}, Drop{32, 25}, Drop{33, 26}, Drop{49, 26}, Drop{50, 27}}) {
        for (; dropped < d.drops; ++dropped)
            bowl.onTriggerEnter2D(collider);
        EXPECT_EQ(step(), d.step) << d.drops;
        EXPECT_EQ(kitchen.gameStopFood, d.drops == 50) << d.drops;
    }
    game.advance(1.05);
    EXPECT_EQ(step(), 28);
    game.advance(3);
    EXPECT_EQ(step(), 29);
}

TEST_F(FoodSteps, TheFoodButtonsStepGivesOneOfEachFoodOnlyToAnAlmostEmptyShelf) {
    struct Case {
        ReturnInfo::IntIntMap before;
        int after;
    };
    // Two foods in all get one of each kind, so 1, 1, 0 becomes 2, 2, 1 and adds up to 5. Three
    // foods are already enough and stay 3.
    for (const Case& c : {Case{{{61, 1}, {81, 1}}, 5}, Case{{{61, 1}, {81, 1}, {100, 1}}, 3}}) {
        stock(c.before);
        tutorialAt(18);
        machine().tutorialPositions(19);
        EXPECT_EQ(foodStock(), c.after);
    }
}

TEST_F(FoodSteps, WithoutTheSpeechCloudTheTutorialFailsThroughTheSkip) {
    coins(30);
    world().destroy(*world().find("DogSayHolder"));
    game.frame();
    // Counted before step 17 runs, because the home was already loaded once; only a rise above
    // this number is the restart.
    const int homeLoads = loadsOf(sceneNames::MainActivity);
    tutorialAt(16);
    machine().tutorialPositions(17);
    EXPECT_EQ(analyticsCount("TutorialError17_Android"), 1);
    // At least 50 coins come on top of the 30.
    EXPECT_GE(info().getCoinNumber(), 80);
    game.advance(1.9);
    EXPECT_EQ(loadsOf(sceneNames::MainActivity), homeLoads);
    runUntil([&] { return loadsOf(sceneNames::MainActivity) > homeLoads; }, 1);
}

} // namespace
} // namespace paw::test
