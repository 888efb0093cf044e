#include "tests/game/core/hub/HubFixture.hpp"

#include "game/cloud/CloudGet.hpp"

namespace paw::test {
namespace {

TEST_F(HubFixture, AFlowersCoinsAreCollectedOncePerPeriod) {
    ReturnInfo& hub = startGame();
    ReturnInfo::flowersHave->assign(4, {0, 300, 0, 0, 1, 0});
    EXPECT_TRUE(ReturnInfo::canCollectCoinsFlowers(3));
    EXPECT_FALSE(ReturnInfo::canCollectCoinsFlowers(3));
    EXPECT_TRUE(ReturnInfo::canCollectCoinsFlowers(0));

    // A new period frees flags 0 up to and including the number of flowers.
    *ReturnInfo::flowersHave = {{0.0f, 0.0f}, {1.0f, 1.0f}};
    save().saveInt("flower1", 1);
    hub.setCanCollectCoinsFlowersAll();
    for (int n : {0, 1, 2})
        EXPECT_EQ(save().loadInt("flower" + std::to_string(n), -1), 0) << n;
    EXPECT_EQ(save().loadInt("flower3", -1), 1) << "past the flowers and their spare mark";
    EXPECT_TRUE(ReturnInfo::canCollectCoinsFlowers(0));
}

TEST_F(HubFixture, TheFirstHarvestIsMarkedByItsKeyAlone) {
    ReturnInfo& hub = startGame();
    EXPECT_FALSE(hub.hasCollectedAtLeastOneFlower());
    save().saveInt("firstHarvest", 0);
    EXPECT_TRUE(hub.hasCollectedAtLeastOneFlower());
}

TEST_F(HubFixture, ASprinklerIsSavedAsItsPositionAndWhetherItIsActive) {
    ReturnInfo& hub = startGame();
    hub.modifySprinkler(601, 1.5f, -2.25f, 1);
    EXPECT_EQ(save().loadFloatArray("sprinkler601"), (ReturnInfo::FloatArray{1.5f, -2.25f, 1.0f}));
}

TEST_F(HubFixture, TheFlowersAreReadAgainWhenTheHubIsEnabledAgain) {
    ReturnInfo& hub = startGame();
    save().saveFloatArrayList("flowerList", {{1.0f, 2.0f}, {3.0f, 4.0f}, {5.0f, 6.0f}});
    EXPECT_TRUE(ReturnInfo::flowersHave->empty());
    hub.gameObject().setActive(false);
    hub.gameObject().setActive(true);
    EXPECT_EQ(ReturnInfo::flowersHave->size(), 3u);
}

using FloatArrayList = ReturnInfo::FloatArrayList;
using IntList = ReturnInfo::IntList;

// The buyers' way: a record numbered by its position, and one unit in stock.
void buyFlower(ReturnInfo& hub, int type) {
    ReturnInfo::addFlowerToList(static_cast<int>(ReturnInfo::flowersHave->size()), type, 0, 0, 1, 0, true);
    hub.itemStockSet(type, 1);
}

TEST_F(HubFixture, AFreshGardenIsEmptyAndHasNoWaterToolPlaced) {
    ReturnInfo& hub = startGame();
    EXPECT_TRUE(ReturnInfo::flowersHave->empty());
    EXPECT_TRUE(ReturnInfo::butsHave->empty());
    EXPECT_FALSE(hub.hasCollectedAtLeastOneFlower());
    EXPECT_EQ(hub.getSprinkler(600), (ReturnInfo::FloatArray{0, 0, 0, 0}));
    // Shown but never dragged: saved at x 0, so still not placed.
    hub.modifySprinkler(602, 0, 3, 1);
    EXPECT_EQ(hub.getSprinkler(602), (ReturnInfo::FloatArray{0, 0, 0, 0}));
    hub.modifySprinkler(603, 2, 3, 1);
    EXPECT_EQ(hub.getSprinkler(603), (ReturnInfo::FloatArray{2, 3, 1}));
}

TEST_F(HubFixture, BoughtFlowersAreNumberedByPositionAndCountedForTheCloud) {
    ReturnInfo& hub = startGame();
    for (int type : {305, 305, 300})
        buyFlower(hub, type);
    const FloatArrayList expected{{0, 305, 0, 0, 1, 0}, {1, 305, 0, 0, 1, 0}, {2, 300, 0, 0, 1, 0}};
    EXPECT_EQ(ReturnInfo::flowersHave, expected);
    EXPECT_EQ(save().loadFloatArrayList("flowerList"), expected);
    EXPECT_EQ(ReturnInfo::createFlowerArrayStockForSave(), (IntList{1, 0, 0, 0, 0, 2, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(hub.itemStockGet(305), 2);
    EXPECT_EQ(hub.itemStockGet(300), 1);

    // Planting one replaces its record in place and saves the list.
    ReturnInfo::modifyFlowerInList(1, 305, 2.5f, -1, 1, 1);
    EXPECT_EQ(save().loadFloatArrayList("flowerList")[1], (ReturnInfo::FloatArray{1, 305, 2.5f, -1, 1, 1}));
    ReturnInfo::addButToList(0, 411, 0, true);
    ReturnInfo::addButToList(1, 499, 0, true);
    EXPECT_EQ(ReturnInfo::createButsArrayStockForSave(), (IntList{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}));
}

TEST_F(HubFixture, ARestoreRebuildsUnplantedRecordsFromTheCounts) {
    startGame();
    *ReturnInfo::flowersHave = {{0, 301, 1, -1, 4, 1}};
    const int before = CloudGet::restoreSuccess;
    ReturnInfo::saveArrayIntToListFlowerRestore({2, 0, 1});
    EXPECT_EQ(ReturnInfo::flowersHave,
              (FloatArrayList{{0, 300, 0, 0, 1, 0}, {1, 300, 0, 0, 1, 0}, {2, 302, 0, 0, 1, 0}}));
    EXPECT_EQ(CloudGet::restoreSuccess, before + 11);
    ReturnInfo::saveArrayIntToDictionaryButsRestore({0, 1});
    EXPECT_EQ(ReturnInfo::butsHave, (FloatArrayList{{0, 401, 0}}));
    EXPECT_FALSE(save().exists("flowerList")) << "the sign-in screens save after every restore step";
}

TEST_F(HubFixture, ADamagedCloudCopyCanNeitherFloodTheGardenNorMisfileACount) {
    startGame();
    IntList counts(13, 0);
    counts[0] = -4;
    counts[1] = 20000;
    counts[12] = 5; // a 13th count
    ReturnInfo::saveArrayIntToListFlowerRestore(counts);
    EXPECT_EQ(ReturnInfo::flowersHave->size(), static_cast<size_t>(ReturnInfo::mostInStock));
    EXPECT_EQ(ReturnInfo::createFlowerArrayStockForSave()[1], ReturnInfo::mostInStock);
    EXPECT_EQ(ReturnInfo::createFlowerArrayStockForSave()[0], 0);
    EXPECT_EQ(ReturnInfo::flowersHave->back()[0], ReturnInfo::mostInStock - 1);
}

TEST_F(HubFixture, IdsOutsideTheGardenAreIgnoredAndNothingIsWritten) {
    ReturnInfo& hub = startGame();
    ReturnInfo::addFlowerToList(0, 300, 0, 0, 1, 0, true);
    ReturnInfo::addButToList(0, 400, 0, true);
    const auto keys = save().keys();
    const FloatArrayList flowers = ReturnInfo::flowersHave;
    ReturnInfo::modifyFlowerInList(1, 300, 0, -1, 1, 1);
    ReturnInfo::modifyFlowerInList(-1, 300, 0, -1, 1, 1);
    ReturnInfo::modifyButsInList(5, 400, 1);
    hub.setFlowerIDcollected(-2);
    hub.setFlowerIDcollected(2);
    EXPECT_FALSE(ReturnInfo::canCollectCoinsFlowers(7));
    hub.modifySprinkler(604, 1, 1, 1);
    EXPECT_EQ(hub.getSprinkler(599), (ReturnInfo::FloatArray{0, 0, 0, 0}));
    EXPECT_EQ(save().keys(), keys);
    EXPECT_EQ(ReturnInfo::flowersHave, flowers);
    EXPECT_EQ(ReturnInfo::butsHave, (FloatArrayList{{0, 400, 0}}));

    hub.setFlowerIDcollected(0);
    EXPECT_FALSE(ReturnInfo::canCollectCoinsFlowers(0));
    hub.saveFirstCollect();
    EXPECT_EQ(save().loadInt("firstHarvest"), 1);
}

TEST_F(HubFixture, TheGardenTablesNameMaterialsAnimationsAndFertiliserStrength) {
    startGame();
    const std::pair<int, const char*> anims[] = {{400, "butterfly1"},       {401, "butterfly1mirror"},
                                                 {409, "butterfly5mirror"}, {410, "butterfly4"},
                                                 {411, "butterfly3mirror"}, {412, "butterfly1"}};
    for (const auto& [item, name] : anims)
        EXPECT_EQ(ReturnInfo::getButAnimName(item), name) << item;
    EXPECT_EQ(ReturnInfo::getflowerMaterialName(300), "flower1");
    EXPECT_EQ(ReturnInfo::getflowerMaterialName(311), "flower12");
    EXPECT_EQ(ReturnInfo::getflowerMaterialName(312), "flower1");
    EXPECT_EQ(ReturnInfo::getFertLevelGive(503), 4);
    EXPECT_EQ(ReturnInfo::getFertLevelGive(504), 1);
    EXPECT_EQ(ReturnInfo::convertToFlowerType(11), 311);
    EXPECT_EQ(ReturnInfo::convertToButType(12), 400);
}

TEST_F(HubFixture, TheGardenTutorialEmptiesTheBedKeepingEveryOtherFlowerInStock) {
    ReturnInfo& hub = startGame();
    for (int type : {300, 305, 301, 300})
        buyFlower(hub, type);
    // The 305 planted, the 301 fertilised and moved.
    ReturnInfo::modifyFlowerInList(1, 305, 2, -1, 1, 1);
    hub.itemStockSet(305, -1);
    ReturnInfo::modifyFlowerInList(2, 301, 1.5f, -1.4f, 3, 0);
    save().saveInt("flower1", 1);
    hub.setDefaultGardenStockForMovie();
    const FloatArrayList expected{
        {0, 305, 2, -1, 1, 0}, {1, 301, 1.5f, -1.4f, 3, 0}, {2, 300, -3, -1.3f, 1, 0}};
    EXPECT_EQ(ReturnInfo::flowersHave, expected);
    EXPECT_EQ(save().loadFloatArrayList("flowerList"), expected);
    for (int type : {300, 301, 305})
        EXPECT_EQ(hub.itemStockGet(type), 1) << "one unit per unplanted record of " << type;
    EXPECT_EQ(save().loadIntIntMap("itemStock"), ReturnInfo::itemsDictionary) << "saved with the list";
    EXPECT_EQ(save().loadInt("flower1", -1), 0);

    // Again at the next home start: nothing changes but the marks.
    hub.setDefaultGardenStockForMovie();
    EXPECT_EQ(ReturnInfo::flowersHave, expected);
    EXPECT_EQ(hub.itemStockGet(305), 1);

    ReturnInfo::flowersHave->clear();
    hub.setDefaultGardenStockForMovie();
    EXPECT_EQ(ReturnInfo::flowersHave, (FloatArrayList{{0, 300, -3, -1.3f, 1, 0}}));
}

TEST_F(HubFixture, APetIsCalledByItsSavedNameOrItsBreedsOwn) {
    ReturnInfo& hub = startGame();
    EXPECT_EQ(hub.returnBreedName(), "Zevi");
    EXPECT_EQ(hub.returnBreedNameForBreed("shibainu"), "Bramzo");
    EXPECT_EQ(hub.returnBreedNameForBreed("cassy"), "");
    prefs().setString("bordercolli", "Rex");
    prefs().setString("cassy", "Mia");
    EXPECT_EQ(hub.returnBreedName(), "Rex");
    EXPECT_EQ(hub.returnBreedNameForBreed("cassy"), "Mia");
}

TEST_F(HubFixture, SetPetStatsKeepsOneKeyPerNeedAndPet) {
    ReturnInfo& hub = startGame();
    const char* names[] = {"foodStat", "waterStat", "energyStat", "funStat", "healthStat", "hygieneStat"};
    for (int need = 1; need <= 6; ++need)
        hub.setPetStats(need, 10 * need);
    for (int need = 1; need <= 6; ++need)
        EXPECT_EQ(save().loadInt(std::string(names[need - 1]) + "bordercolli"), 10 * need);

    const auto before = save().keys();
    hub.setPetStats(0, 75);
    hub.setPetStats(7, 75);
    EXPECT_EQ(save().keys(), before);
}

TEST_F(HubFixture, TheLevelFollowsTheCurrentPetsXp) {
    ReturnInfo& hub = startGame();
    save().saveInt("currentxpbordercolli", 1000);
    save().saveInt("currentxpshibainu", 250);
    EXPECT_EQ(hub.currentLevelGet(), 5);
    ReturnInfo::getBreed = "shibainu";
    EXPECT_EQ(hub.getCurrentXpInt(), 250);
    EXPECT_EQ(hub.currentLevelGet(), 2);
}

TEST_F(HubFixture, VehiclesWithoutALevelGetLevelOneAndTheWalkCounterEmpties) {
    ReturnInfo& hub = startGame();
    save().saveInt("Vehicle_2_Level", 0);
    save().saveInt("Vehicle_4_Level", 3);
    save().saveInt("metersToday", 1400);
    hub.setVehicelLevelOneIfZero();
    hub.deleteMetersWalkedToday();
    EXPECT_EQ(save().loadInt("Vehicle_2_Level"), 1);
    EXPECT_EQ(save().loadInt("Vehicle_4_Level"), 3);
    EXPECT_EQ(save().loadInt("metersToday", -1), 0);
}

} // namespace
} // namespace paw::test
