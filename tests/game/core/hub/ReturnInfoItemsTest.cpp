/*
 * Covers the hub's economy defaults, the item stock and the timed items, whose waiting periods are
 * compared with saved start times. The tests prepare the save file, start the game and then call
 * the hub, checking both its fields and what reached the file. Two time sources take part: the
 * device clock, and the static CloudGet::unixTime in milliseconds, where 0 means that no server
 * time is known. That static outlives a test, so the tests that set it put it back to 0.
 */
#include "tests/game/core/hub/HubFixture.hpp"

#include "game/cloud/CloudGet.hpp"

namespace paw::test {
namespace {

// The values are saved before startGame because the hub picks them up while starting. Only those
// above zero count: the saved 0 leaves the food and water price at 27, and the saved -3 leaves the
// second consumable stat at 2.
TEST_F(HubFixture, PositiveSavedEconomyValuesReplaceTheDefaultsAtTheFirstFrame) {
    save().saveInt("defaultPriceForItem", 200);
    save().saveInt("defaultPriceForFoodWater", 0);
    save().saveInt("defaultStatForConsumablesSecond", -3);
    save().saveInt("defaultStatForFoodWaterFirst", 6);
    ReturnInfo& hub = startGame();
    EXPECT_EQ(hub.defaultPriceForItem, 200);
    EXPECT_EQ(hub.defaultPriceForFoodWater, 27);
    EXPECT_EQ(hub.defaultPriceForConsumables, 21);
    EXPECT_EQ(hub.defaultStatForFoodWaterFirst, 6);
    EXPECT_EQ(hub.defaultStatForConsumablesSecond, 2);
}

TEST_F(HubFixture, RemoteEconomyValuesReplaceAndSaveOnlyPositiveChanges) {
    ReturnInfo& hub = startGame();
    // The order of the arguments matters: the 5 goes to the second food and water stat, and the 3
    // after it belongs to the first. The 21 equals the current consumables price, so it counts as
    // unchanged.
    hub.setIntegersRemote(150, 0, 21, -1, 5, 3, 9);
    EXPECT_EQ(hub.defaultPriceForItem, 150);
    EXPECT_EQ(save().loadInt("defaultPriceForItem"), 150);
    EXPECT_EQ(hub.defaultPriceForFoodWater, 27);
    EXPECT_FALSE(save().exists("defaultPriceForFoodWater"));
    EXPECT_FALSE(save().exists("defaultPriceForConsumables")) << "unchanged values are not saved";
    EXPECT_EQ(hub.defaultStatForFoodWaterFirst, 3);
    EXPECT_EQ(hub.defaultStatForFoodWaterSecond, 5);
    EXPECT_EQ(save().loadInt("defaultStatForFoodWaterSecond"), 5);
    EXPECT_FALSE(save().exists("defaultStatForConsumablesFirst"));
    EXPECT_EQ(save().loadInt("defaultStatForConsumablesSecond"), 9);
}

// The keys 300, 101 and 40 are not in numeric order, and the entry with count 0 has to come back
// as well.
TEST_F(HubFixture, TheItemStockKeepsItsOrderThroughASaveAndALoad) {
    ReturnInfo& hub = startGame();
    *ReturnInfo::itemsDictionary = {{300, 1}, {101, 2}, {40, 0}};
    hub.saveItemsListToSaveFile();
    EXPECT_EQ(hub.getItemsListSaveFile(), (ReturnInfo::IntIntMap{{300, 1}, {101, 2}, {40, 0}}));
}

// Only item 0 depends on the stock. The tools take off 7200 seconds for 600, 7200 for 601, 10800
// for 602 and 18000 for 603, so all four together leave 86400 - 43200 = 43200. A tool counts only
// at a stock of exactly 1, which is why two of 600 and none of 603 change nothing.
TEST_F(HubFixture, TheFlowerPeriodShortensWithEachGardenToolOwnedOnce) {
    ReturnInfo& hub = startGame();
    struct Row {
        ReturnInfo::IntIntMap stock;
        int seconds;
    };
    for (const Row& row :
         {Row{{}, 86400}, Row{{{600, 1}}, 79200}, Row{{{600, 1}, {601, 1}}, 72000}, Row{{{602, 1}}, 75600},
          Row{{{603, 1}}, 68400}, Row{{{600, 1}, {601, 1}, {602, 1}, {603, 1}}, 43200},
          Row{{{600, 2}, {603, 0}}, 86400}}) {
        ReturnInfo::itemsDictionary = row.stock;
        EXPECT_EQ(hub.getNeededElapsedTimeForItem(0), row.seconds) << row.stock.size() << " tools";
    }
    struct Item {
        int id;
        int seconds;
    };
    // The other items have fixed periods, and numbers without one of their own, such as 7 and -1,
    // fall back to a full day.
    for (Item item : {Item{1, 86400}, Item{2, 57600}, Item{3, 1}, Item{4, 2}, Item{5, 16}, Item{6, 16},
                      Item{7, 86400}, Item{-1, 86400}})
        EXPECT_EQ(hub.getNeededElapsedTimeForItem(item.id), item.seconds) << "item " << item.id;
}

TEST_F(HubFixture, ATimedItemIsDueOnlyOnceItsWholePeriodHasPassed) {
    ReturnInfo& hub = startGame();
    const std::int64_t now = game.clock().utcSeconds();
    // The check against the device clock also reads its start from the serverUnix key. Exactly
    // 57600 elapsed seconds are not enough; the item is due from 57601 on.
    save().saveInt("serverUnix2", static_cast<int>(now - 57600));
    EXPECT_FALSE(hub.hasEnoughTimePassedForTimedItemLocalTime(2));
    save().saveInt("serverUnix2", static_cast<int>(now - 57601));
    EXPECT_TRUE(hub.hasEnoughTimePassedForTimedItemLocalTime(2));

    CloudGet::unixTime = 0; // no server time yet: never due by the server
    EXPECT_FALSE(hub.hasEnoughTimePassedForTimedItemServerCheck(2));
    // The start is still now - 57601, so a server running 10 seconds behind sees 57591 elapsed
    // seconds, which is too few. Ten seconds ahead makes 57611, and the item is due.
    CloudGet::unixTime = (now - 10) * 1000 + 999;
    EXPECT_FALSE(hub.hasEnoughTimePassedForTimedItemServerCheck(2));
    CloudGet::unixTime = (now + 10) * 1000;
    EXPECT_TRUE(hub.hasEnoughTimePassedForTimedItemServerCheck(2));
    CloudGet::unixTime = 0;
}

TEST_F(HubFixture, PeriodStartsAreTheServerTimeInWholeSeconds) {
    ReturnInfo& hub = startGame();
    CloudGet::unixTime = 1768478400999;
    hub.savedServerTimeForItemSet(0);
    // Despite its name this also stores the server time, but under a key of its own. The last
    // check shows it: item 0 has a server start and still reads 0 here.
    hub.setLocalTimeForTimedItems(1);
    CloudGet::unixTime = 0;
    EXPECT_EQ(save().loadLong("serverUnix0"), 1768478400);
    EXPECT_EQ(hub.getLocalSavedTimeForTimedItems(1), 1768478400);
    EXPECT_EQ(hub.getLocalSavedTimeForTimedItems(0), 0);
}

TEST_F(HubFixture, TheServerGateCountsWholeSecondsFromTheSavedStart) {
    ReturnInfo& hub = startGame();
    // An empty stock gives item 0 its full period of 86400 seconds, which the rows below rely on.
    ReturnInfo::itemsDictionary->clear();
    struct Row {
        std::int64_t serverMilliseconds;
        bool due;
    };
    for (bool oldSave : {true, false}) {
        // Older saves hold the start as a 32-bit value; it reads as before.
        if (oldSave)
            save().saveInt("serverUnix0", 1000);
        else
            save().saveLong("serverUnix0", 1000);
        // With the start at 1000, a server time of 87400999 ms is cut to 87400 seconds, so 86400
        // have elapsed and the item is not due. At 87401000 ms it is 86401, and it is.
        for (Row row : {Row{87400000, false}, Row{87400999, false}, Row{87401000, true}}) {
            CloudGet::unixTime = row.serverMilliseconds;
            EXPECT_EQ(hub.hasEnoughTimePassedForTimedItemServerCheck(0), row.due)
                << row.serverMilliseconds << (oldSave ? " from a 32-bit start" : "");
        }
    }
    CloudGet::unixTime = 0;
}

// The start lies above 2147483647, the largest signed 32-bit value, so it has to stay 64 bits wide
// when it is saved, read and compared.
TEST_F(HubFixture, APeriodStartedAfter2038IsSavedWholeAndComparesRight) {
    ReturnInfo& hub = startGame();
    const std::int64_t in2100 = 4102444800; // 2100-01-01, past any 32-bit second count
    CloudGet::unixTime = in2100 * 1000;
    hub.savedServerTimeForItemSet(2);
    hub.setLocalTimeForTimedItems(0);
    EXPECT_EQ(hub.savedServerTimeForItemGet(2), in2100);
    EXPECT_EQ(hub.getLocalSavedTimeForTimedItems(0), in2100);
    CloudGet::unixTime = (in2100 + 57600) * 1000;
    EXPECT_FALSE(hub.hasEnoughTimePassedForTimedItemServerCheck(2));
    CloudGet::unixTime = (in2100 + 57601) * 1000;
    EXPECT_TRUE(hub.hasEnoughTimePassedForTimedItemServerCheck(2));
    CloudGet::unixTime = 0;
    EXPECT_EQ(hub.savedServerTimeForItemGet(5), 0) << "a missing start reads as 0";
}

TEST_F(HubFixture, ATimedItemIsFreeUntilBlockedAndAgainAfterItsReset) {
    ReturnInfo& hub = startGame();
    EXPECT_TRUE(hub.canTimedItemDoStuff(3));
    save().saveInt("timedItemsBool3", 1);
    EXPECT_FALSE(hub.canTimedItemDoStuff(3));
    hub.timedItemsResetFunction(3);
    // The default of -1 tells a written 0 from a missing key, so this proves that the reset stores
    // 0 and does not merely delete the flag.
    EXPECT_EQ(save().loadInt("timedItemsBool3", -1), 0);
    EXPECT_TRUE(hub.canTimedItemDoStuff(3));
}

// Passing false adds one and returns the new count, while true sets the count to 0 and returns
// that.
TEST_F(HubFixture, TheSocialItemsSentCountRisesAndResets) {
    ReturnInfo& hub = startGame();
    EXPECT_EQ(hub.itemSendController(false), 1);
    EXPECT_EQ(hub.itemSendController(false), 2);
    EXPECT_EQ(hub.itemSendController(true), 0);
    EXPECT_EQ(save().loadInt("SocialItemsSent", -1), 0);
    EXPECT_EQ(hub.itemSendController(false), 1);
}

} // namespace
} // namespace paw::test
