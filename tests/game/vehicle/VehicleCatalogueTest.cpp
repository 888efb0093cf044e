/*
 * Pins down the numbers behind the vehicles and the progress kept about them. The plain table
 * tests call static functions and need no game. The others start the hub through the fixture, then
 * change progress through ReturnInfo or DefaultVehicleValues and read it back from the save, the
 * preferences or the getters. Several cases depend on order, because the hub writes first levels
 * when it starts and coin counts build on the balance at the start of a run.
 */
#include "tests/game/core/hub/HubFixture.hpp"

#include "engine/objects/World.hpp"
#include "game/core/hub/ReturnInfoKeys.hpp"
#include "game/vehicle/DefaultVehicleValues.hpp"
#include "game/vehicle/lobby/VehicleUpgradeLogic.hpp"

namespace paw::test {
namespace {

using Drive = DefaultVehicleValues::DriveValues;

struct VehicleCatalogue : HubFixture {
    // Each call makes one more object and runs no frame, so a test can put two side by side and
    // see which one stays.
    DefaultVehicleValues& values() {
        engine::GameObject& object = game.world().createObject("DefaultVehicleValues");
        return object.addComponent<DefaultVehicleValues>();
    }
};

TEST(VehicleCatalogueTable, DriveValuesCostsAndMaximumsFollowTheTable) {
    struct DriveCase {
        int vehicle, level;
        Drive expected;
    };
    // Unknown vehicles (0 and 6) and a negative level give all ones, so factors taken from them
    // change nothing. Levels past a vehicle's maximum still have values: vehicle 2 ends at level
    // 4, yet level 12 gives 61.
    for (const DriveCase& c : std::initializer_list<DriveCase>{
             {1, 0, {20, 0.6f, 1, 1}},
             {1, 1, {20, 0.6f, 1, 1}},
             {1, 3, {30, 0.6f, 1, 1}}, // the fuel factor falls back after level 2
             {1, 4, {40, 2, 1, 1.17f}},
             {5, 7, {4000, 2, 1, 2}},
             {3, 8, {70, 2, 1, 2}},
             {2, 12, {61, 2, 1, 1.9f}},
             {6, 3, {1, 1, 1, 1}},
             {0, 3, {1, 1, 1, 1}},
             {1, -1, {1, 1, 1, 1}},
         })
        EXPECT_EQ(DefaultVehicleValues::getValueForVehicleLevel(c.vehicle, c.level), c.expected)
            << "vehicle " << c.vehicle << " level " << c.level;

    // Vehicles 0 and 7 are not in the catalogue and get the default maximum of 6.
    for (auto [vehicle, maximum] : {std::pair{1, 4}, {2, 4}, {3, 5}, {4, 10}, {5, 10}, {0, 6}, {7, 6}})
        EXPECT_EQ(VehicleUpgradeLogic::returnVehicleMaxLevel(vehicle), maximum) << vehicle;
}

TEST_F(VehicleCatalogue, UpgradeAndBuyCostsFollowTheTableWithTheLevelFirst) {
    ReturnInfo& hub = startGame();
    struct CostCase {
        int level, vehicle, cost;
    };
    // Both arguments are ints, so swapping them would compile; the level goes first here. Levels 0
    // and -2 and vehicle 9 still return a cost: 825, 120 and 100.
    for (const CostCase& c : std::initializer_list<CostCase>{{8, 1, 90},
                                                             {9, 1, 100},
                                                             {6, 2, 65},
                                                             {3, 5, 480},
                                                             {1, 4, 150},
                                                             {0, 4, 825},
                                                             {-2, 3, 120},
                                                             {2, 9, 100}})
        EXPECT_EQ(hub.getUpgradeCostVehicle(c.level, c.vehicle), c.cost)
            << "level " << c.level << " vehicle " << c.vehicle;
    for (auto [vehicle, cost] : {std::pair{1, 100}, {3, 950}, {5, 6500}, {6, 100}})
        EXPECT_EQ(hub.getBuyVehicleCost(vehicle), cost) << vehicle;
}

TEST_F(VehicleCatalogue, OpenedLevelsOnlyRiseAndOnlyARiseIsNewCloudData) {
    ReturnInfo& hub = startGame();
    // The 5 goes straight into the save, and the reset then clears the mark for new data. Only
    // setLevelsOpened can set it again after that. Reading with a default of -1 tells a stored 0
    // from a missing key.
    save().saveInt("walkMaxLevel", 5);
    hub.resetSomethingNewForServer();
    hub.setLevelsOpened(3);
    EXPECT_EQ(hub.walkLevelsOpened(), 5);
    EXPECT_EQ(prefs().getInt(keys::saveServer, -1), 0) << "nothing new for the cloud copy";

    hub.setLevelsOpened(6);
    EXPECT_EQ(save().loadInt("walkMaxLevel", 0), 6);
    EXPECT_EQ(prefs().getInt(keys::saveServer, -1), 1);
}

TEST_F(VehicleCatalogue, StarsAndOwnershipAreSavedUnderTheirKeys) {
    ReturnInfo& hub = startGame();
    EXPECT_EQ(hub.getLevelStarNumber(2), 0);
    hub.setLevelStarNumber(2, 3);
    // Unlike opened levels, stars have no guard against going down: 3 followed by 1 leaves 1.
    hub.setLevelStarNumber(2, 1);
    EXPECT_EQ(save().loadInt("walkStarLevel2", 0), 1) << "a lower count overwrites";
    EXPECT_EQ(hub.isVehicleUnlocked(4), 0);
    hub.setVehicleUnlocked(4);
    EXPECT_EQ(save().loadInt("VehicleState4", 0), 1);
    hub.setVehicleLocked(4);
    EXPECT_EQ(hub.isVehicleUnlocked(4), 0);
}

TEST_F(VehicleCatalogue, LevelReadsGiveOneOnAFreshInstallAndHonourTheOverride) {
    // With no hub yet, the two level getters disagree: one answers 1, the other 0. This reference
    // must not be used after startGame(), which takes the object away with its scene.
    DefaultVehicleValues& early = values();
    EXPECT_EQ(early.VehicleLevel(), 1) << "before the hub started";
    EXPECT_EQ(early.VehicleLevelGetForSettingVehiclesParam(), 0);
    startGame();
    EXPECT_EQ(DefaultVehicleValues::Instance(), nullptr) << "gone with its scene";
    DefaultVehicleValues& ride = values();
    values();
    // The duplicate goes away during this frame, and the first one made remains the instance.
    game.frame();
    EXPECT_EQ(DefaultVehicleValues::Instance(), &ride);
    EXPECT_EQ(game.world().findObjectsOfType<DefaultVehicleValues>().size(), 1u)
        << "a second one removes itself";
    carried().setActiveVehicle(3);
    EXPECT_EQ(ride.VehicleLevelGetForSettingVehiclesParam(), 1) << "the hub saved level 1 for each vehicle";
    save().saveInt("Vehicle_3_Level", 4);
    EXPECT_EQ(ride.VehicleLevel(), 4);

    // With the override on, the saved vehicle 3 at level 4 is ignored, and even level 0 is
    // returned as given.
    ride.VehicleLevelTest = true;
    ride.setVehicleLevelTest = 0;
    ride.defaultVehicleTest = 5;
    EXPECT_EQ(ride.VehicleLevel(), 0);
    EXPECT_EQ(ride.getActiveVehicleInt(), 5);
}

TEST_F(VehicleCatalogue, PickedCoinsAreBankedEachTimeAndCountedFromTheRunsStart) {
    ReturnInfo& hub = startGame();
    DefaultVehicleValues& ride = values();
    hub.coinHandler("+", 40);
    // Read after the 40 coins are added, so they belong to the start and not to the run.
    const int start = hub.getCoinNumber();
    ride.onStartGameCoinReset();
    ride.onCoinPickup();
    ride.onCoinPickup();
    EXPECT_EQ(ride.getAllCoinsHave(), start + 2);
    // Banking pays coinsPicked into the balance but does not clear it. From a start of 40, two
    // pickups give 42, and a second call gives 44. resetPickedCoins() is what ends the repeat.
    EXPECT_EQ(ride.addCoinsPickedSingleValue(), start + 2);
    EXPECT_EQ(ride.addCoinsPickedSingleValue(), start + 4) << "banking again doubles them";
    ride.resetPickedCoins();
    EXPECT_EQ(ride.coinsPicked, 0);
    EXPECT_EQ(ride.getAllCoinsHave(), start + 4);
}

} // namespace
} // namespace paw::test
