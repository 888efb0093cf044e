/*
 * Follows the hub through its start: the state of a new player, the reading of an existing save,
 * the device language, the raise of values after a version change, and a second hub in a later
 * scene. Stores and device settings are prepared before startGame, because the start is what reads
 * them. Values live in the save file, with copies of some in the preferences, and the tests check
 * which store wins. The last test chains a whole run with a second start on the same data folder.
 */
#include "tests/game/core/hub/HubFixture.hpp"

#include "engine/objects/World.hpp"
#include "platform/device/DeviceInfo.hpp"

#include <string>
#include <vector>

#include <ostream>

namespace paw::test {
namespace {

using StringList = std::vector<std::string>;

TEST_F(HubFixture, FirstStartOnEmptyStoresGivesTheNewPlayersState) {
    // The language has to be set before the start, which maps it to the game's own name and writes
    // that to both stores.
    game.deviceInfo().setLanguage("de");
    ReturnInfo& hub = startGame();

    EXPECT_EQ(ReturnInfo::getBreed, "bordercolli");
    EXPECT_EQ(ReturnInfo::currentLevelInfo, 1);
    EXPECT_TRUE(ReturnInfo::canReact);
    EXPECT_EQ(ReturnInfo::getLanguageInfo, "GERMAN");
    EXPECT_EQ(save().loadString("Language"), "GERMAN");
    EXPECT_EQ(prefs().getString("Language"), "GERMAN");
    EXPECT_TRUE(ReturnInfo::itemsDictionary->empty());
    EXPECT_TRUE(ReturnInfo::butsHave->empty());
    EXPECT_TRUE(ReturnInfo::flowersHave->empty());
    EXPECT_TRUE(hub.itemsSavedForPetList.empty());
    EXPECT_EQ(hub.dailyActivitesNew, (StringList{"Food", "Water", "Health", "Hygiene", "Fun", "Energy"}));
    EXPECT_EQ(hub.dailyBonusHolderAll,
              (ReturnInfo::IntList{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}));
    EXPECT_TRUE(hub.dailyBonusHolderOneDay.empty());
    EXPECT_TRUE(hub.friendRewardsHolder.empty());
    // The start writes level 1 for vehicles that have none yet, while a saved level is kept, as
    // the next test shows for vehicle 3.
    for (int vehicle = 1; vehicle <= 5; ++vehicle)
        EXPECT_EQ(save().loadInt("Vehicle_" + std::to_string(vehicle) + "_Level"), 1) << vehicle;
    EXPECT_EQ(prefs().getString("VersionCheck"), platform::DeviceInfo::appVersion());
    EXPECT_EQ(hub.getCoinNumber(), 0);
    EXPECT_EQ(hub.getCurrentXpInt(), 0);
    // Reading the coins and XP as 0 must not create the keys, so a new player's file stays without
    // them.
    EXPECT_FALSE(save().exists("coins"));
    EXPECT_FALSE(save().exists("currentxpbordercolli"));
}

TEST_F(HubFixture, StartReadsTheSavedPetItsLevelStockGardenAndFriendRewards) {
    prefs().setString("breed", "shibainu");
    save().saveInt("currentxpshibainu", 33750);
    // The other pet's 0 XP would give level 1, so the level of 20 below proves that the start uses
    // the saved breed. 33750 is the first XP value of level 20.
    save().saveInt("currentxpbordercolli", 0);
    save().saveIntIntMap("itemStock", {{101, 3}, {600, 1}});
    save().saveFloatArrayList("butsList", {{1.0f, 2.0f}});
    save().saveFloatArrayList("flowerList", {{3.0f, 4.0f}, {5.0f, 6.0f}});
    save().saveStringList("dailyActivitesshibainu", {"Fun"});
    save().saveIntList("itemsSavedForPetListshibainu", {120});
    save().saveStringIntMap("friendRewardsHolder", {{"friendA", 2}});
    save().saveInt("Vehicle_3_Level", 4);

    ReturnInfo& hub = startGame();

    EXPECT_EQ(ReturnInfo::getBreed, "shibainu");
    EXPECT_EQ(ReturnInfo::currentLevelInfo, 20);
    EXPECT_EQ(ReturnInfo::itemsDictionary, (ReturnInfo::IntIntMap{{101, 3}, {600, 1}}));
    EXPECT_EQ(ReturnInfo::butsHave->size(), 1u);
    EXPECT_EQ(ReturnInfo::flowersHave->size(), 2u);
    EXPECT_EQ(hub.dailyActivitesNew, StringList{"Fun"});
    EXPECT_EQ(hub.itemsSavedForPetList, ReturnInfo::IntList{120});
    EXPECT_EQ(hub.friendRewardsHolder, (ReturnInfo::StringIntMap{{"friendA", 2}}));
    EXPECT_EQ(save().loadInt("Vehicle_3_Level"), 4);
}

// Pairs a device language code with the name the game stores for it. PrintTo lets a failing test
// show both as text; GoogleTest would otherwise print the struct's raw bytes.
struct DeviceLanguage {
    const char* device;
    const char* code;
    friend void PrintTo(const DeviceLanguage& d, std::ostream* os) { *os << d.device << " gives " << d.code; }
};

// HubFixture is already a test class, so only the parameter interface is added; TestWithParam
// would bring in the Test base a second time.
struct LanguageAtStart : HubFixture, ::testing::WithParamInterface<DeviceLanguage> {};

TEST_P(LanguageAtStart, TheDeviceLanguageIsWrittenToBothStores) {
    // A choice from an earlier run gives way to the device language at every start.
    save().saveString("Language", "MEXICO");
    prefs().setString("Language", "MEXICO");
    game.deviceInfo().setLanguage(GetParam().device);

    ReturnInfo& hub = startGame();

    EXPECT_EQ(save().loadString("Language"), GetParam().code);
    EXPECT_EQ(prefs().getString("Language"), GetParam().code);
    EXPECT_EQ(hub.returnLanguage(), GetParam().code);
    EXPECT_EQ(ReturnInfo::returnLanguageFirstTimeDevice(), GetParam().code);
}

// Italian stands for a language without an entry of its own and falls back to USA. The device code
// serves as the test name, so it has to be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Devices, LanguageAtStart,
                         ::testing::Values(DeviceLanguage{"de", "GERMAN"}, DeviceLanguage{"it", "USA"},
                                           DeviceLanguage{"en", "USA"}, DeviceLanguage{"fr", "FRANCE"},
                                           DeviceLanguage{"es", "MEXICO"}),
                         [](const auto& info) { return std::string(info.param.device); });

TEST_F(HubFixture, ReturnLanguageReadsTheSaveFileAndFallsBackToEnglish) {
    ReturnInfo& hub = startGame();
    hub.saveDefaultLanguage("FRANCE");
    EXPECT_EQ(hub.returnLanguage(), "FRANCE");
    // The fallback is USA when the key is gone, whatever language was saved before.
    save().remove("Language");
    EXPECT_EQ(hub.returnLanguage(), "USA");
    EXPECT_EQ(ReturnInfo::getLanguageInfo, "USA");
}

struct VersionSafety : HubFixture, ::testing::WithParamInterface<const char*> {};

// The stored version differs from the app's, so the start takes the larger value: 40 in the save
// and 55 in the copy give 55. It then stores the current version, which makes this a single step
// per version.
TEST_P(VersionSafety, AnUpdateRaisesTheSaveToItsPreferenceCopyOncePerVersion) {
    const std::string key = GetParam();
    save().saveInt(key, 40);
    prefs().setInt(key, 55);
    prefs().setString("VersionCheck", "0.0.0-older");
    startGame();
    EXPECT_EQ(save().loadInt(key), 55);
    EXPECT_EQ(prefs().getString("VersionCheck"), platform::DeviceInfo::appVersion());

    // The same version again: the values may differ, nothing changes.
    game.world().quit();
    // On the second start the version matches, so the higher copy of 70 is ignored and the save
    // keeps its 40.
    game.restart();
    save().saveInt(key, 40);
    prefs().setInt(key, 70);
    startGame();
    EXPECT_EQ(save().loadInt(key), 40);
}

// The larger value wins, so a stale copy of 20 cannot take progress from a save of 40.
TEST_P(VersionSafety, ALowerPreferenceCopyNeverLowersTheSave) {
    const std::string key = GetParam();
    save().saveInt(key, 40);
    prefs().setInt(key, 20);
    startGame();
    EXPECT_EQ(save().loadInt(key), 40);
}

// XP is covered for both pets although the game starts with bordercolli, so the raise is not
// limited to the current pet, unlike the copying at a pause.
INSTANTIATE_TEST_SUITE_P(GuardedValues, VersionSafety,
                         ::testing::Values("coins", "currentxpbordercolli", "currentxpshibainu"),
                         [](const auto& info) { return std::string(info.param); });

TEST_F(HubFixture, ASecondHubWritesTheDeviceLanguageAndLeavesTheLiveHubAlone) {
    game.deviceInfo().setLanguage("de");
    ReturnInfo& hub = startGame();
    // These changes exist only in memory. If the second hub loaded the stores again, they would be
    // lost, which the checks at the end would show.
    ReturnInfo::itemsDictionary[101] = 4;
    *ReturnInfo::flowersHave = {{1.0f, 2.0f}};
    hub.dailyActivitesNew = {"Fun"};

    game.world().registerScene("LaterScene", [](engine::World& world) {
        world.createObject("ReturnInfo").addComponent<ReturnInfo>();
    });
    // The language changes after the live hub has started, so only the second hub's own start can
    // bring FRANCE into the stores.
    game.deviceInfo().setLanguage("fr");
    game.loadScene("LaterScene");
    game.frame();

    EXPECT_EQ(ReturnInfo::Instance(), &hub);
    EXPECT_EQ(ReturnInfo::getLanguageInfo, "FRANCE");
    EXPECT_EQ(save().loadString("Language"), "FRANCE");
    EXPECT_EQ(prefs().getString("Language"), "FRANCE");
    int hubs = 0;
    // The comparison adds 1 for an object that carries a hub and 0 otherwise. After a frame in the
    // new scene a single hub is left, and Instance still points to the first.
    game.world().forEachObject(
        [&](engine::GameObject& o) { hubs += o.getComponent<ReturnInfo>() != nullptr; });
    EXPECT_EQ(hubs, 1);
    EXPECT_EQ(ReturnInfo::itemsDictionary->at(101), 4);
    EXPECT_EQ(ReturnInfo::flowersHave->size(), 1u);
    EXPECT_EQ(hub.dailyActivitesNew, StringList{"Fun"});
}

// The coins go straight to the save file, while the stock and the activities change only in memory
// and need the pause or quit to be stored. The restart then drops the memory, so what the second
// start finds comes from disk.
TEST_F(HubFixture, TheNextStartOnTheSameDataFolderFindsWhatThisRunSaved) {
    ReturnInfo& hub = startGame();
    hub.E3saveInt("coins", 250);
    ReturnInfo::itemsDictionary[101] = 3;
    hub.dailyActivitesNew = {"Water"};
    carried().setPetStatSolo(1, 80);
    game.pause();
    game.resume();
    game.world().quit();

    game.restart();
    ReturnInfo& again = startGame();

    EXPECT_EQ(again.getCoinNumber(), 250);
    // The preference copy of the coins is there too, made by the pause.
    EXPECT_EQ(prefs().getInt("coins"), 250);
    EXPECT_EQ(ReturnInfo::itemsDictionary->at(101), 3);
    EXPECT_EQ(again.dailyActivitesNew, StringList{"Water"});
    EXPECT_EQ(carried().getStatPetValue(1), 80);
}

} // namespace
} // namespace paw::test
