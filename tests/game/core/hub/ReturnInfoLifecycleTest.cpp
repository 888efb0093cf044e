/*
 * Checks what the hub writes when the app is paused, resumed or killed, and before a scene change.
 * The hub works on lists in memory and writes them to the save file at these moments, with the
 * breed in the key for the lists that belong to one pet. A pause also copies the coins and the
 * current pet's XP from the save file to the preferences, as a second store. The tests change the
 * working copies after the start and then look at which stores have followed.
 */
#include "tests/game/core/hub/HubFixture.hpp"

#include <string>
#include <vector>

namespace paw::test {
namespace {

using StringList = std::vector<std::string>;
using IntList = ReturnInfo::IntList;

// Working copies that differ from everything the start wrote.
void changeEveryList(ReturnInfo& hub) {
    *ReturnInfo::itemsDictionary = {{101, 2}, {40, 5}};
    hub.dailyActivitesNew = {"Fun", "Energy"};
    hub.dailyBonusHolderAll = {4, 5};
    hub.dailyBonusHolderOneDay = {7, 18};
    hub.keepDailyBonHolder = {7, 9, 18};
    hub.itemsSavedForPetList = {101, 102};
}

TEST_F(HubFixture, GoingToTheBackgroundSavesTheCopiesAndEveryList) {
    ReturnInfo& hub = startGame();
    save().saveInt("coins", 120);
    save().saveInt("currentxpbordercolli", 700);
    save().saveInt("currentxpshibainu", 900);
    changeEveryList(hub);

    // One pause does both jobs: it writes the lists to the save file and copies the coins and XP
    // to the preferences.
    game.pause();

    EXPECT_EQ(prefs().getInt("coins"), 120);
    EXPECT_EQ(prefs().getInt("currentxpbordercolli"), 700);
    EXPECT_FALSE(prefs().hasKey("currentxpshibainu")) << "only the current pet's XP is copied";
    EXPECT_EQ(save().loadIntIntMap("itemStock"), ReturnInfo::itemsDictionary);
    EXPECT_EQ(save().loadStringList("dailyActivitesbordercolli"), (StringList{"Fun", "Energy"}));
    EXPECT_EQ(save().loadIntList("dailyBonusHolderAllbordercolli"), (IntList{4, 5}));
    EXPECT_EQ(save().loadIntList("dailyBonusHolderOneDaybordercolli"), (IntList{7, 18}));
    EXPECT_EQ(save().loadIntList("dailyBonusHolderOneDayKeepbordercolli"), (IntList{7, 9, 18}));
    EXPECT_EQ(save().loadIntList("itemsSavedForPetListbordercolli"), (IntList{101, 102}));
}

// The changes are made after the pause, so only a save on resume could bring them into the stores.
// The 15 daily bonus entries are the ones the start created.
TEST_F(HubFixture, ComingBackFromTheBackgroundSavesNothing) {
    ReturnInfo& hub = startGame();
    game.pause();
    changeEveryList(hub);
    save().saveInt("coins", 120);
    game.resume();
    EXPECT_EQ(prefs().getInt("coins"), 0);
    EXPECT_TRUE(save().loadIntIntMap("itemStock").empty());
    EXPECT_TRUE(save().loadIntList("itemsSavedForPetListbordercolli").empty());
    EXPECT_EQ(save().loadIntList("dailyBonusHolderAllbordercolli").size(), 15u);
}

TEST_F(HubFixture, TheSafetyCopiesSurviveAnAppKilledInTheBackground) {
    ReturnInfo& hub = startGame();
    hub.E3saveInt("coins", 90);
    hub.E3saveInt("currentxpbordercolli", 1200);
    game.pause();
    // Restarting without a quit means the preferences have to be on disk by the end of the pause
    // itself.
    game.restart(); // nothing else runs before the process ends

    EXPECT_EQ(prefs().getInt("coins"), 90);
    EXPECT_EQ(prefs().getInt("currentxpbordercolli"), 1200);
}

TEST_F(HubFixture, SavingBeforeASceneChangeLeavesTheKeptItemsAndTheCopiesForThePause) {
    ReturnInfo& hub = startGame();
    save().saveInt("coins", 120);
    changeEveryList(hub);

    hub.saveBetweenScenes();

    EXPECT_EQ(save().loadIntIntMap("itemStock"), ReturnInfo::itemsDictionary);
    EXPECT_EQ(save().loadStringList("dailyActivitesbordercolli"), (StringList{"Fun", "Energy"}));
    EXPECT_EQ(save().loadIntList("dailyBonusHolderAllbordercolli"), (IntList{4, 5}));
    EXPECT_EQ(save().loadIntList("dailyBonusHolderOneDaybordercolli"), (IntList{7, 18}));
    EXPECT_EQ(save().loadIntList("dailyBonusHolderOneDayKeepbordercolli"), (IntList{7, 9, 18}));
    // Unlike a pause, this call skips the kept items and makes no preference copies. Code that
    // needs either on disk before the scene changes cannot rely on it.
    EXPECT_FALSE(save().exists("itemsSavedForPetListbordercolli"));
    EXPECT_FALSE(prefs().hasKey("coins"));
}

} // namespace
} // namespace paw::test
