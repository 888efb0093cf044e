#include "tests/game/core/hub/HubFixture.hpp"

#include "game/cloud/CloudGet.hpp"

namespace paw::test {
namespace {

struct CloudStockFixture : HubFixture {
    ReturnInfo* hub = nullptr;
    void SetUp() override {
        hub = &startGame();
        *ReturnInfo::itemsDictionary = {{61, 2}, {100, 1}, {305, 1}};
        // {id, type, x, y, level, active} and {id, type, active}
        *ReturnInfo::flowersHave = {{0, 305, 1, 1, 1, 1}, {1, 300, 2, 1, 1, 0}, {2, 305, 3, 1, 2, 1}};
        *ReturnInfo::butsHave = {{0, 401, 1}};
        CloudGet::restoreSuccess = 0;
    }
};

TEST_F(CloudStockFixture, TheCloudArrayHoldsTheStockThenTheGardenCountsThenPadding) {
    const ReturnInfo::IntList array = hub->createItemArrayForSavingCloud();
    ASSERT_EQ(array.size(), 54u);
    ReturnInfo::IntList expected{61, 2, 100, 1};
    for (int k = 0; k < 12; ++k) {
        expected.push_back(300 + k);
        expected.push_back(k == 0 ? 1 : k == 5 ? 2 : 0);
    }
    for (int k = 0; k < 12; ++k) {
        expected.push_back(400 + k);
        expected.push_back(k == 1 ? 1 : 0);
    }
    expected.insert(expected.end(), {0, 0});
    EXPECT_EQ(array, expected);
}

TEST_F(CloudStockFixture, ARestoreRebuildsTheStockFromTheArray) {
    const ReturnInfo::IntList array = hub->createItemArrayForSavingCloud();
    *ReturnInfo::itemsDictionary = {{81, 9}};
    hub->saveArrayIntItemsRestore(array);
    EXPECT_EQ(ReturnInfo::itemsDictionary->size(), 27u) << "the stock pairs, 24 garden pairs and id 0";
    EXPECT_EQ(hub->itemStockGet(61), 2);
    EXPECT_EQ(hub->itemStockGet(100), 1);
    EXPECT_EQ(hub->itemStockGet(305), 2) << "every flower record is a unit in stock again";
    EXPECT_EQ(hub->itemStockGet(401), 1);
    EXPECT_EQ(hub->itemStockGet(81), 0);
    EXPECT_TRUE(ReturnInfo::itemsDictionary->contains(0));
    EXPECT_EQ(CloudGet::restoreSuccess, 11);
}

TEST_F(CloudStockFixture, AHostileCopyChangesNothingBeyondItsLegalPairs) {
    hub->saveArrayIntItemsRestore({61, -5, 123456, 3, 100, 1000000000, 140, 2, 140, 9998, 0, 7, 0, 0, 81});
    EXPECT_EQ(ReturnInfo::itemsDictionary, (ReturnInfo::IntIntMap{{100, 9999}, {140, 9999}, {0, 0}}));
    EXPECT_EQ(CloudGet::restoreSuccess, 11);
}

TEST_F(CloudStockFixture, WhatARestoreBroughtIsSavedAndFoundAfterARestart) {
    hub->saveListForRestore();
    EXPECT_EQ(save().loadInt("restored"), 1);
    EXPECT_EQ(prefs().getInt("SignedIn"), 1);

    game.restart();
    startGame();
    EXPECT_EQ(ReturnInfo::itemsDictionary, (ReturnInfo::IntIntMap{{61, 2}, {100, 1}, {305, 1}}));
    EXPECT_EQ(ReturnInfo::flowersHave->size(), 3u);
    EXPECT_EQ(ReturnInfo::butsHave, (ReturnInfo::FloatArrayList{{0, 401, 1}}));
    EXPECT_EQ(prefs().getInt("SignedIn"), 1);
}

} // namespace
} // namespace paw::test
