/*
 * Checks how garden entry, picks and purchases keep three things in step: the record lists in
 * ReturnInfo, the save file and the objects in the scene. A test fills the lists first and only
 * then switches to the garden, because entering is what builds the planted records. The first
 * child of each parent is a template, so expected child counts are one above the number of built
 * copies. The later tests follow the static move flags, which the flower button raises and
 * StopAllGames or the close button lowers.
 */
#include "tests/game/garden/GardenFixture.hpp"

#include "game/garden/butLogicSet.hpp"

namespace paw::test {
namespace {

using FloatArrayList = ReturnInfo::FloatArrayList;

TEST_F(GardenFixture, ThePlantedFlowersAreBuiltOnceAndAPickPlantsTheFirstIdleRecord) {
    harvested();
    *ReturnInfo::flowersHave = {{0, 300, 0, 0, 1, 0}, {1, 300, 2, -1.5f, 1, 1}};
    // Only record 1 has its last field, the planted flag, at 1, so record 0 gets no object on
    // entry.
    switchTo(kGarden);
    ASSERT_EQ(flowers().childCount(), 2u) << "the template and the one planted flower";
    EXPECT_EQ(newestFlower().flowerID, 1);
    expectNear(newestFlower().transform().localPosition(), {2, -1.5f, 0});

    garden().activateBoughtFlower(300);
    EXPECT_EQ(flowers().childCount(), 3u);
    // The pick keeps the record's x, sets y to -1 and raises the planted flag; record 1 is
    // untouched.
    EXPECT_EQ(ReturnInfo::flowersHave, (FloatArrayList{{0, 300, 0, -1, 1, 1}, {1, 300, 2, -1.5f, 1, 1}}));
    EXPECT_EQ(saveFile().loadFloatArrayList("flowerList"), ReturnInfo::flowersHave);
    expectNear(newestFlower().transform().localPosition(), {0, -1, 0});
    EXPECT_TRUE(garden().newFlower->getComponent<FlowerLogicSet>()->imgMove->activeSelf());

    // Nothing idle is left: nothing planted.
    garden().activateBoughtFlower(300);
    EXPECT_EQ(flowers().childCount(), 3u);

    switchTo(1);
    switchTo(kGarden);
    EXPECT_EQ(flowers().childCount(), 3u) << "a second visit builds nothing new";
}

TEST_F(GardenFixture, ButterfliesOfOneTypeTakeTheirIdleRecordsInOrder) {
    harvested();
    *ReturnInfo::butsHave = {{0, 405, 0}, {1, 402, 0}, {2, 405, 0}};
    switchTo(kGarden);
    EXPECT_EQ(butterflies().childCount(), 1u);
    // Record 1 is of type 402, so the two picks of 405 skip it and take ids 0 and 2.
    for (int expected : {0, 2}) {
        garden().activateBoughtBut(405);
        auto* logic = garden().newBut->getComponent<butLogicSet>();
        EXPECT_EQ(logic->butIDpass, expected);
        EXPECT_TRUE(garden().newBut->activeInHierarchy());
    }
    EXPECT_EQ(ReturnInfo::butsHave, (FloatArrayList{{0, 405, 1}, {1, 402, 0}, {2, 405, 1}}));
    garden().activateBoughtBut(405);
    EXPECT_EQ(butterflies().childCount(), 3u) << "none of that type left to release";

    // Built at the next home scene, each at a place of its own and with one of the flights.
    ReturnInfo::flowersHave->assign(5, {0, 300, 0, 0, 1, 0});
    // The new id is the list's size, not the last id plus one: five flower records that all have
    // id 0 give id 5, and two butterfly records give id 2.
    ReturnInfo::butsHave->resize(2);
    garden().buyBut(401);
    EXPECT_EQ(ReturnInfo::butsHave->back(), (ReturnInfo::FloatArray{2, 401, 0}));
    garden().buyFlower(303);
    EXPECT_EQ(ReturnInfo::flowersHave->back(), (ReturnInfo::FloatArray{5, 303, 0, -1, 1, 0}));
}

TEST_F(GardenFixture, TheTutorialHoldsOthersBackOnlyInTheGarden) {
    saveFile().remove(keys::firstHarvest); // a first harvest would end it on entering
    garden().movieRunning = true;
    // The comma makes the room switch finish before the flag is read.
    for (int room : {1, 6})
        EXPECT_FALSE((switchTo(room), garden().isMovieRunning())) << room;
    switchTo(kGarden);
    EXPECT_TRUE(garden().isMovieRunning());
    garden().movieRunning = false;
}

TEST_F(GardenFixture, TheFlowerButtonStartsTheMoveModeAndEveryEndOfGamesStopsIt) {
    harvested();
    *ReturnInfo::flowersHave = {{0, 301, 1, -1, 2, 1}};
    switchTo(kGarden);
    garden().onFlowerBtnClick();
    EXPECT_TRUE(GardenLogic::moveFlower);
    EXPECT_TRUE(garden().newFlower->getComponent<FlowerLogicSet>()->imgMove->activeSelf());
    EXPECT_TRUE(garden().selectItemLogic->gameObject().activeSelf());
    garden().onGardenToolsClick();
    EXPECT_TRUE(GardenLogic::moveSprinkler);
    EXPECT_TRUE(garden().sprinkler1->transform().getChild(0)->gameObject().activeSelf());

    // One call has to lower both flags and also hide both move pictures, which are separate state.
    stopper().StopAllGames();
    EXPECT_FALSE(GardenLogic::moveFlower);
    EXPECT_FALSE(GardenLogic::moveSprinkler);
    EXPECT_FALSE(garden().newFlower->getComponent<FlowerLogicSet>()->imgMove->activeSelf());
    EXPECT_FALSE(garden().sprinkler1->transform().getChild(0)->gameObject().activeSelf());
}

TEST_F(GardenFixture, ClosingTheFlowerPageEndsTheMoveMode) {
    harvested();
    *ReturnInfo::flowersHave = {{0, 301, 1, -1, 2, 1}};
    switchTo(kGarden);
    garden().onFlowerBtnClick();
    game.frame();
    ASSERT_TRUE(GardenLogic::moveFlower);
    ASSERT_TRUE(game.tap("closeItemsBtn"));
    EXPECT_FALSE(GardenLogic::moveFlower);
    EXPECT_FALSE(garden().newFlower->getComponent<FlowerLogicSet>()->imgMove->activeSelf());
}

TEST_F(GardenFixture, APlacedWaterToolIsShownWhereItWasLeft) {
    harvested();
    info().modifySprinkler(601, 700, 300, 1);
    // An x of 0 marks a tool as not placed, so sprinkler3 stays hidden although its other values
    // match those of sprinkler2.
    info().modifySprinkler(602, 0, 300, 1);
    switchTo(kGarden);
    EXPECT_TRUE(garden().sprinkler2->activeSelf());
    EXPECT_NEAR(garden().sprinkler2->transform().position().x, 700, 1e-3f);
    EXPECT_NEAR(garden().sprinkler2->transform().localPosition().z, -100, 1e-3f);
    EXPECT_FALSE(garden().sprinkler3->activeSelf()) << "x 0: never placed";
}

} // namespace
} // namespace paw::test
