#include "tests/game/core/hub/HubFixture.hpp"

namespace paw::test {
namespace {

TEST_F(HubFixture, AFlowersCoinsAreCollectedOncePerPeriod) {
    ReturnInfo& hub = startGame();
    EXPECT_TRUE(ReturnInfo::canCollectCoinsFlowers(3));
    EXPECT_FALSE(ReturnInfo::canCollectCoinsFlowers(3));
    EXPECT_TRUE(ReturnInfo::canCollectCoinsFlowers(0));

    // A new period frees flags 0 up to and including the number of flowers.
    ReturnInfo::flowersHave = {{0.0f, 0.0f}, {1.0f, 1.0f}};
    save().saveInt("flower1", 1);
    hub.setCanCollectCoinsFlowersAll();
    for (int n : {0, 1, 2})
        EXPECT_EQ(save().loadInt("flower" + std::to_string(n), -1), 0) << n;
    EXPECT_FALSE(ReturnInfo::canCollectCoinsFlowers(3));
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
    EXPECT_TRUE(ReturnInfo::flowersHave.empty());
    hub.gameObject().setActive(false);
    hub.gameObject().setActive(true);
    EXPECT_EQ(ReturnInfo::flowersHave.size(), 3u);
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
