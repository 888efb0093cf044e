/*
 * Checks how the object carried between scenes holds the current pet's needs and character stats,
 * and when these reach the save. Both are maps from a number to a value, stored per breed under
 * "StatsOfPet" and "rpgStatsOfPet" plus the breed's name. The tests start the game, change the
 * carried maps through their methods, then compare memory with the stored rows, since several
 * methods change memory alone and leave saving to a later step. The last tests cover smaller
 * carried state and the muting of sound around ads.
 */
#include "tests/game/core/hub/HubFixture.hpp"
#include "tests/support/CapturedLog.hpp"

#include "engine/objects/World.hpp"
#include "platform/audio/AudioService.hpp"

#include <ostream>

namespace paw::test {
namespace {

using NeedMap = BetweenScenesSave::NeedMap;
using RpgMap = BetweenScenesSave::RpgMap;

// What a pet with no stored needs starts with. Need 3 is energy and need 4 is fun, as the minigame
// test uses them.
const NeedMap defaultNeeds{{1, 36}, {2, 38}, {3, 30}, {4, 15}, {5, 30}, {6, 30}};

struct NewPet {
    const char* breed;
    RpgMap stats;
    // GoogleTest finds this by name and uses it to print the parameter, so a failure shows the
    // breed instead of raw bytes.
    friend void PrintTo(const NewPet& p, std::ostream* os) { *os << p.breed; }
};

struct NewPetStart : HubFixture, ::testing::WithParamInterface<NewPet> {};

TEST_P(NewPetStart, StartsWithTheDefaultNeedsNotYetSavedAndItsBreedsCharacter) {
    // The breed has to be in the preferences before the game starts, because the start picks the
    // pet's stats by it.
    prefs().setString("breed", GetParam().breed);
    startGame();
    EXPECT_EQ(carried().statsPet, defaultNeeds);
    EXPECT_EQ(carried().rpgStats, GetParam().stats);
    EXPECT_FALSE(save().exists(std::string("StatsOfPet") + GetParam().breed));
    EXPECT_FALSE(save().exists(std::string("rpgStatsOfPet") + GetParam().breed));

    // Defaults live in memory until something saves; the pause is what writes both maps.
    game.pause();
    EXPECT_EQ(save().loadIntIntMap(std::string("StatsOfPet") + GetParam().breed), defaultNeeds);
    EXPECT_EQ(save().loadIntFloatMap(std::string("rpgStatsOfPet") + GetParam().breed), GetParam().stats);
}

INSTANTIATE_TEST_SUITE_P(
    Breeds, NewPetStart,
    ::testing::Values(NewPet{"bordercolli", {{1, 120.0f}, {2, 80.0f}, {3, 16.0f}, {4, 120.0f}, {5, 100.0f}}},
                      NewPet{"shibainu", {{1, 80.0f}, {2, 100.0f}, {3, 9.0f}, {4, 80.0f}, {5, 90.0f}}}),
    [](const auto& info) { return std::string(info.param.breed); });

TEST_F(HubFixture, EachPetsNeedsStayUnderItsOwnKeysWhenThePetChanges) {
    startGame();
    carried().setPetStatSolo(1, 77);
    carried().RpgStatInDictionaryAddValue(1, 5.0f);

    // The breed choice writes the new pet first; the scene change saves before the new pet loads.
    prefs().setString("breed", "shibainu");
    // At this moment the preference already names the new pet while the old one's values are still
    // loaded. The save must go by the loaded pet, otherwise 77 would land under the shibainu's
    // key.
    carried().saveStatsPet();
    carried().onPetChangeDo("shibainu");
    carried().setPetStatSolo(1, 55);
    carried().saveStatsPet();

    EXPECT_EQ(save().loadIntIntMap("StatsOfPetbordercolli").at(1), 77);
    // 120 from the breed's start plus the 5 added above. The shibainu keeps its own 80, so the
    // gain did not travel with the change.
    EXPECT_EQ(save().loadIntFloatMap("rpgStatsOfPetbordercolli").at(1), 125.0f);
    EXPECT_EQ(save().loadIntIntMap("StatsOfPetshibainu").at(1), 55);
    EXPECT_EQ(save().loadIntFloatMap("rpgStatsOfPetshibainu").at(1), 80.0f);

    // Going back reads the stored row again: 77 returns although 55 was the last value in memory.
    carried().onPetChangeDo("bordercolli");
    EXPECT_EQ(carried().getStatPetValue(1), 77);
}

// Resetting a pet that is not loaded writes its row and nothing else; resetting the loaded one
// also replaces the map in memory. Which pet counts as loaded is again independent of the
// preference, which names the shibainu throughout the second half.
TEST_F(HubFixture, ResettingAnotherPetLeavesTheCurrentNeedsAlone) {
    startGame();
    carried().setPetStatSolo(3, 90);
    prefs().setString("breed", "shibainu"); // chosen, not loaded yet

    carried().resetPetStats("shibainu");
    EXPECT_EQ(save().loadIntIntMap("StatsOfPetshibainu"), defaultNeeds);
    EXPECT_EQ(carried().getStatPetValue(3), 90);

    carried().resetPetStats("bordercolli");
    EXPECT_EQ(carried().statsPet, defaultNeeds);
    EXPECT_EQ(save().loadIntIntMap("StatsOfPetbordercolli"), defaultNeeds);
}

TEST_F(HubFixture, AMinigameCostsEnergyAndGivesFunWithinBounds) {
    startGame();
    // Game 2 shows the plain change, 10 energy for 10 fun, and game 3 costs 5 energy for the same
    // fun. Games 1 and 4 run into the bounds: energy 6 or 3 stops at 0, and fun 95 or 100 stops at
    // 100.
    struct Row {
        int game;
        int energyBefore, funBefore;
        int energyAfter, funAfter;
    };
    for (Row row :
         {Row{1, 6, 95, 0, 100}, Row{2, 40, 20, 30, 30}, Row{3, 6, 50, 1, 60}, Row{4, 3, 100, 0, 100}}) {
        // Removing the row first proves that this very call saved, not an earlier round.
        save().remove("StatsOfPetbordercolli");
        carried().statsPet = {{3, row.energyBefore}, {4, row.funBefore}};
        carried().decrementStatsInMiniGames(row.game);
        EXPECT_EQ(carried().getStatPetValue(3), row.energyAfter) << "game " << row.game;
        EXPECT_EQ(carried().getStatPetValue(4), row.funAfter) << "game " << row.game;
        EXPECT_EQ(save().loadIntIntMap("StatsOfPetbordercolli"), carried().statsPet) << "game " << row.game;
    }

    // Game number 5 has no cost: the needs stay as they were and no row is written.
    save().remove("StatsOfPetbordercolli");
    carried().statsPet = {{3, 6}, {4, 95}};
    carried().decrementStatsInMiniGames(5);
    EXPECT_EQ(carried().statsPet, (NeedMap{{3, 6}, {4, 95}}));
    EXPECT_FALSE(save().exists("StatsOfPetbordercolli"));
}

// A missing need is not the same as a need of 0: missing energy still allows play, while a stored
// 0 does not. The second removal shows that an absent key is accepted. The map being empty at the
// end also shows that the earlier reads inserted nothing.
TEST_F(HubFixture, MissingNeedsReadAsZeroOrAsTheirFallback) {
    startGame();
    carried().statsPet.clear();
    EXPECT_EQ(carried().getStatPetValue(1), 0);
    EXPECT_EQ(carried().getPetsStatsFromDict(1), 30);
    EXPECT_EQ(carried().getPetsStatsFromDict(4), 15);
    EXPECT_TRUE(carried().hasEnoughEnergy());
    carried().setPetStatSolo(3, 0);
    EXPECT_FALSE(carried().hasEnoughEnergy());
    carried().safelyRemoveAkeyIntStatsPet(3);
    carried().safelyRemoveAkeyIntStatsPet(3);
    EXPECT_TRUE(carried().statsPet.empty());
}

// From the defaults, 38 + 70 is held at 100 and 30 - 45 at 0. Need 9 does not exist and still
// reads as 0 afterwards.
TEST_F(HubFixture, NeedsChangedFromOtherScenesStayWithinZeroToHundred) {
    startGame();
    carried().incrementStatByAmountDifferentScene(2, 70, true);
    EXPECT_EQ(carried().getStatPetValue(2), 100);
    carried().decrementStatByAmountDifferentScene(5, 45, true);
    EXPECT_EQ(carried().getStatPetValue(5), 0);
    carried().decrementStatByAmountDifferentScene(9, 5, false);
    EXPECT_EQ(carried().getStatPetValue(9), 0);
    EXPECT_FALSE(save().exists("StatsOfPetbordercolli")) << "none of them saves";
}

TEST_F(HubFixture, CharacterStatsGrowOnlyWhereThePetHasThem) {
    startGame();
    carried().rpgStats.erase(5);
    carried().RpgStatInDictionaryAddValue(5, 3.0f);
    // A negative amount is allowed and lowers the stat: 16 - 1.5 = 14.5.
    carried().RpgStatInDictionaryAddValue(3, -1.5f);
    EXPECT_FALSE(carried().rpgStats.contains(5));
    EXPECT_EQ(carried().getRpgStatPetValue(5), 0.0f);
    EXPECT_EQ(carried().getRpgStatPetValue(3), 14.5f);
}

TEST_F(HubFixture, ADamagedNeedIsBroughtBackIntoRangeAndReported) {
    // The row is planted before the start because that is when it is loaded. Each value is clamped
    // by itself, and needs 4 to 6, absent from the row, are not filled in from the defaults.
    save().saveIntIntMap("StatsOfPetbordercolli", {{1, 250}, {2, -4}, {3, 60}});
    CapturedLog log;
    startGame();
    EXPECT_EQ(carried().statsPet, (NeedMap{{1, 100}, {2, 0}, {3, 60}}));
    EXPECT_TRUE(log.contains("BetweenScenesSave.loadStatsOfPet"));
}

// The reset rebuilds the whole map: the stray key 9 goes and all six needs appear, not just those
// that were present.
TEST_F(HubFixture, ThePendingGainsStartAtZeroForEveryNeed) {
    startGame();
    carried().statsValueHolder = {{2, 7}, {9, 1}};
    carried().resetStatsValueHolder();
    EXPECT_EQ(carried().statsValueHolder, (NeedMap{{1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {6, 0}}));
}

TEST_F(HubFixture, ANewMemoryIsToldOnce) {
    startGame();
    carried().saveNewMemoryLevel(3);
    EXPECT_EQ(carried().getNewMemoryLevel(), 3);
    EXPECT_TRUE(carried().haveNewMemoryGet());
    game.advance(1.1);
    EXPECT_FALSE(carried().haveNewMemoryGet());
}

// Testing mode overrides the vehicle chosen in play, so 4 gives way to 1, and a scene's own choice
// in turn overrides that 1.
TEST_F(HubFixture, TheTestVehicleIsOneUnlessTheSceneChoseAnother) {
    startGame();
    carried().setActiveVehicle(4);
    EXPECT_EQ(carried().getActiveVehicle(), 4);
    carried().isTesting = true;
    EXPECT_EQ(carried().getActiveVehicle(), 1);
    carried().DefaulVehicleSelect = 3;
    EXPECT_EQ(carried().getActiveVehicle(), 3);
}

TEST_F(HubFixture, CoinsBeforeAMinigameAreKeptForTheHomeToCount) {
    startGame();
    carried().setAmountOfCoinsBeforeGame(340);
    EXPECT_EQ(carried().coinAmountBeforeGames, 340);
    EXPECT_TRUE(carried().listenCoins);
}

TEST_F(HubFixture, ASceneThatSkipsTheIntroStartsTheAdventureAfterIt) {
    game.world().registerScene("SkipIntro", [](engine::World& world) {
        // The flag is set once addComponent has returned, so whatever acts on it must read it
        // later than that.
        world.createObject("BetweenScenesSave").addComponent<BetweenScenesSave>().overrideIntro = true;
    });
    game.loadScene("SkipIntro");
    EXPECT_EQ(carried().startMorT, 3);
}

float outputVolume(TestGame& game) {
    return game.device().audio->mixer().outputVolume();
}

TEST_F(HubFixture, AnAdOutsideTheHomeMutesTheGameAndItsEndOnlyBringsTheSoundBack) {
    startGame();
    carried().handleAdsonStartiOS();
    EXPECT_EQ(outputVolume(game), 0.0f);
    carried().handleAdsonEndiOS();
    EXPECT_EQ(outputVolume(game), 1.0f);
    EXPECT_FALSE(carried().isInvoking("safetyNullMain"));
}

TEST_F(HubFixture, AnAdEndingBeforeTheHomesAdHandlerIsThereIsRetriedOnceASecondLater) {
    startGame();
    // Registering an empty scene under the home's name leaves out the ad handler object. The sound
    // comes back at once all the same; just the part that needs the handler is retried.
    game.world().registerScene("MainActivity", [](engine::World&) {});
    game.loadScene("MainActivity");
    carried().handleAdsonStartiOS();
    carried().handleAdsonEndiOS();
    EXPECT_EQ(outputVolume(game), 1.0f);
    EXPECT_TRUE(carried().isInvoking("safetyNullMain"));
    game.advance(1.1);
    EXPECT_FALSE(carried().isInvoking("safetyNullMain")) << "no further retry";
}

TEST_F(HubFixture, AnAdEndingInTheHomeWithItsHandlerNeedsNoRetry) {
    startGame();
    game.loadScene("MainActivity");
    // Without the handler in the scene the last check would be testing the wrong case, so the test
    // stops here if it is absent.
    ASSERT_NE(game.world().find("MainActivityiOSads"), nullptr);
    carried().handleAdsonStartiOS();
    EXPECT_EQ(outputVolume(game), 0.0f);
    carried().handleAdsonEndiOS();
    EXPECT_FALSE(carried().isInvoking("safetyNullMain"));
}

} // namespace
} // namespace paw::test
