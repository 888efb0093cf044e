/*
 * Exercises the hub's item stock, coin balance and saved marks by calling the hub and then
 * comparing the in-memory dictionary, the save and the played audio. The dictionary is static and
 * shared by the instance calls and the static ones, so the tests fill it directly and read the
 * result back from the same place. Writing to the dictionary and writing to the save are separate
 * steps, and several tests check which of the two a call has done. Entry order counts as well,
 * since items can be looked up by position.
 */
#include "tests/game/core/hub/HubFixture.hpp"

#include "engine/ui/Text.hpp"
#include "game/core/effects/lerpingGlobal.hpp"
#include "game/core/effects/textInfoShow.hpp"
#include "platform/audio/AudioMixer.hpp"
#include "platform/audio/AudioService.hpp"

#include <vector>

namespace paw::test {
namespace {

// The dictionary is emptied after the start, so a test's stock holds what the test puts there and
// nothing left by the start itself.
struct StockFixture : HubFixture {
    ReturnInfo* hub = nullptr;
    void SetUp() override {
        hub = &startGame();
        ReturnInfo::itemsDictionary->clear();
    }

    // Counts plays over the mixer's whole history, which keeps growing during a test. Callers that
    // pay more than once must compare the count before and after.
    int payments() {
        int n = 0;
        for (const auto& play : game.device().audio->mixer().history())
            if (play.clip == "popOutReallyNice") {
                EXPECT_FLOAT_EQ(play.volume, 0.6f);
                ++n;
            }
        return n;
    }
    // Gives an empty string when no popup was created, so a missing popup fails the text
    // comparison instead of dereferencing null.
    std::string shownText() {
        engine::GameObject* popup = lerpingGlobal::Instance()->textShowFabOnceObject.get();
        return popup ? popup->getComponent<textInfoShow>()->textHolder->text() : std::string();
    }
};

TEST_F(StockFixture, AFreshInstallGetsTheFirstRunStockAndEightyCoinsOnce) {
    // Absent entries read as 0, both for an item id and for the coins.
    EXPECT_EQ(hub->itemStockGet(61), 0);
    EXPECT_EQ(hub->getCoinNumber(), 0);
    // With 500 saved beforehand, a grant that added its coins would end at 580.
    save().saveInt("coins", 500);
    hub->setDefaultStockOnlyOnce();
    EXPECT_EQ(ReturnInfo::itemsDictionary,
              (ReturnInfo::IntIntMap{
                  {140, 1}, {181, 1}, {160, 1}, {200, 1}, {20, 1}, {1, 1}, {61, 1}, {81, 1}, {100, 1}}));
    EXPECT_EQ(hub->getCoinNumber(), 80) << "the balance is set, not raised";
    EXPECT_EQ(save().loadInt("DefStockSet"), 1);
    EXPECT_EQ(save().loadIntIntMap("itemStock"), ReturnInfo::itemsDictionary);

    hub->coinHandler("+", 20);
    // The DefStockSet mark blocks a second grant: 80 + 20 stays 100, where another grant would set
    // the balance back to 80.
    hub->setDefaultStockOnlyOnce();
    EXPECT_EQ(hub->getCoinNumber(), 100);
    EXPECT_EQ(hub->itemStockGet(61), 1);
}

TEST_F(StockFixture, FoodSafetyTopsUpOnlyWhenTheTutorialFoodRunsOut) {
    *ReturnInfo::itemsDictionary = {{61, 1}, {81, 1}};
    // Item 100 is missing, which triggers the top-up, and all three foods then gain one: 1 to 2, 1
    // to 2 and 0 to 1. One of each, as in the second half, is enough to leave the stock alone.
    hub->safetyDefaultFoodAndCoins();
    EXPECT_EQ(ReturnInfo::itemsDictionary, (ReturnInfo::IntIntMap{{61, 2}, {81, 2}, {100, 1}}));
    EXPECT_FALSE(save().exists("itemStock")) << "not saved here";

    *ReturnInfo::itemsDictionary = {{61, 1}, {81, 1}, {100, 1}};
    hub->safetyDefaultFoodAndCoins();
    EXPECT_EQ(ReturnInfo::itemsDictionary, (ReturnInfo::IntIntMap{{61, 1}, {81, 1}, {100, 1}}));
}

TEST_F(StockFixture, PaymentsAreRefusedAboveTheBalanceAndShowTheirEffectWhenPaid) {
    // The rows cover the edges: paying exactly the balance is allowed, paying 0 from 0 counts as a
    // payment with its sound, adding coins succeeds silently, and an unknown operator returns
    // false and changes nothing.
    struct Row {
        int balance;
        const char* op;
        int amount;
        bool paid;
        int after;
        bool effect;
    };
    for (const Row& row : {Row{30, "-", 100, false, 30, false}, Row{30, "-", 30, true, 0, true},
                           Row{30, "+", 12, true, 42, false}, Row{30, "*", 5, false, 30, false},
                           Row{0, "-", 0, true, 0, true}}) {
        save().saveInt("coins", row.balance);
        // Earlier rows have already left plays in the history, hence the difference below.
        const int before = payments();
        EXPECT_EQ(hub->coinHandler(row.op, row.amount), row.paid) << row.balance << row.op << row.amount;
        EXPECT_EQ(hub->getCoinNumber(), row.after) << row.balance << row.op << row.amount;
        EXPECT_EQ(payments() - before, row.effect ? 1 : 0) << row.balance << row.op << row.amount;
    }
}

TEST_F(StockFixture, ThePaymentTextSaysThePurchaseIsDone) {
    save().saveInt("coins", 30);
    hub->coinHandler("-", 30);
    EXPECT_EQ(shownText(), "Purchase completed :)");
}

// Uses HubFixture directly because the language has to be set before the game starts, and
// StockFixture starts it in SetUp.
TEST_F(HubFixture, OnAGermanDeviceThePaymentTextIsGerman) {
    game.deviceInfo().setLanguage("de");
    ReturnInfo& hub = startGame();
    save().saveInt("coins", 5);
    hub.coinHandler("-", 5);
    engine::GameObject* popup = lerpingGlobal::Instance()->textShowFabOnceObject.get();
    // Ends the test here on null, since the next line dereferences the popup.
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getComponent<textInfoShow>()->textHolder->text(), "Kauf abgeschlossen :)");
}

TEST_F(StockFixture, StockChangesMoveTheEntryToTheEndAndNeverGoBelowZero) {
    *ReturnInfo::itemsDictionary = {{61, 1}, {81, 3}};
    // 1 - 2 would be -1 and is held at 0. The changed entry is written behind 81, which shows that
    // a change reorders the dictionary.
    hub->itemStockSet(61, -2);
    EXPECT_EQ(ReturnInfo::itemsDictionary, (ReturnInfo::IntIntMap{{81, 3}, {61, 0}})) << "count 0 stays";
    // An id not yet in stock gets an entry even when the change is negative, here 300 with count
    // 0.
    ReturnInfo::itemStockSetStatic(300, -1);
    EXPECT_EQ(ReturnInfo::itemStockGetStatic(300), 0);
    ReturnInfo::itemStockSetStatic(81, 2);
    EXPECT_EQ(ReturnInfo::itemsDictionary, (ReturnInfo::IntIntMap{{61, 0}, {300, 0}, {81, 5}}));
    // The argument is a zero-based position, not an id: position 2 holds 81, and position 3 lies
    // past the end and gives 0.
    EXPECT_EQ(hub->getItemsFromDictionary(2), 81);
    EXPECT_EQ(hub->getItemsFromDictionary(3), 0);
    hub->itemStockRemove(300);
    EXPECT_EQ(ReturnInfo::itemsDictionary, (ReturnInfo::IntIntMap{{61, 0}, {81, 5}}));
}

TEST_F(StockFixture, RefundsGiveBackWhatACancelledActivityUsed) {
    *ReturnInfo::itemsDictionary = {{61, 3}};
    hub->resetListItems();
    // One unit comes back per listed use: 61 is listed twice and goes from 3 to 5, while 81 had no
    // entry and gets one with 1. The list is emptied afterwards, so the same uses are not refunded
    // twice.
    for (int item : {61, 61, 81})
        hub->addItemToList(item);
    hub->restoreStockCanceledFoodWater();
    EXPECT_EQ(ReturnInfo::itemsDictionary, (ReturnInfo::IntIntMap{{61, 5}, {81, 1}}));
    EXPECT_TRUE(hub->itemsUsed.empty());

    carried().statsValueHolder.clear();
    // Repeated calls accumulate in the same keys, giving 6 under key 2 after two calls.
    hub->countStatsForItems(40);
    hub->countStatsForItems(40);
    EXPECT_EQ(carried().statsValueHolder, (BetweenScenesSave::NeedMap{{2, 6}, {0, 0}}));

    hub->saveItemsForRestoralIfCanceled(180);
    hub->saveItemsForRestoralIfCanceled(200);
    // Returns the remembered ids in the order they were saved, puts one of each back into stock,
    // and clears both the list and the counted stats.
    EXPECT_EQ(hub->onCancelGameRestoreTempItems(), (ReturnInfo::IntList{180, 200}));
    EXPECT_EQ(hub->itemStockGet(180), 1);
    EXPECT_EQ(hub->itemStockGet(200), 1);
    EXPECT_TRUE(carried().statsValueHolder.empty());
    EXPECT_TRUE(hub->itemsSelectedTempSave.empty());
    EXPECT_FALSE(save().exists("itemStock")) << "refunds are not saved at once";
}

TEST_F(StockFixture, TheGardenMovieLeavesExactlyOneFlowerInStockAndInUse) {
    *ReturnInfo::itemsDictionary = {{300, 4}, {61, 1}};
    hub->itemsUsed = {81, 300, 300};
    // Four of item 300 become one, and its entry moves behind 61. The used list has the same three
    // entries after the call.
    hub->setDefaultGardenStockForMovie();
    EXPECT_EQ(ReturnInfo::itemsDictionary, (ReturnInfo::IntIntMap{{61, 1}, {300, 1}}));
    EXPECT_EQ(hub->itemsUsed, (ReturnInfo::IntList{81, 300, 300}));
}

TEST_F(StockFixture, MarksKeepTheirDefaultsUntilWritten) {
    EXPECT_EQ(hub->getCurrentBiggestLevelItemBlanket(), 20);
    EXPECT_EQ(hub->getCurrentBiggestLevelItemMask(), 1);
    // The second number is stored only when it is above the first: 21 against 22 writes nothing,
    // 23 against 20 becomes the new mark.
    hub->currentBiggestLevelItemBlanketSave(22, 21);
    EXPECT_FALSE(save().exists("blanketMax"));
    hub->currentBiggestLevelItemBlanketSave(20, 23);
    hub->currentBiggestLevelItemMaskSave(1, 4);
    EXPECT_EQ(hub->getCurrentBiggestLevelItemBlanket(), 23);
    EXPECT_EQ(hub->getCurrentBiggestLevelItemMask(), 4);

    // Without a saved colour the number selects a built-in one, and 5 falls back to white. A saved
    // colour takes precedence from then on, as number 2 shows below.
    EXPECT_EQ(hub->getItemColorYourRoom(2), (ReturnInfo::FloatArray{1.0f, 0.9718f, 0.665f, 1.0f}));
    EXPECT_EQ(hub->getItemColorYourRoom(4), (ReturnInfo::FloatArray{0.6367f, 0.828f, 1.0f, 1.0f}));
    EXPECT_EQ(hub->getItemColorYourRoom(5), (ReturnInfo::FloatArray{1, 1, 1, 1}));
    hub->saveItemColorYourRoom({0.5f, 0.25f, 0, 1}, 2);
    EXPECT_EQ(save().loadFloatArray("coloredItembordercolli2"), (ReturnInfo::FloatArray{0.5f, 0.25f, 0, 1}));
    EXPECT_EQ(hub->getItemColorYourRoom(2), (ReturnInfo::FloatArray{0.5f, 0.25f, 0, 1}));

    EXPECT_FALSE(hub->getItemUnlocked(7));
    hub->setItemUnlocked(7);
    EXPECT_TRUE(hub->getItemUnlocked(7));
    EXPECT_EQ(save().loadInt("coinItem7"), 1);
    // A purchase is keyed by both strings, so buying "3" leaves "4" of the same name unbought.
    hub->GameItemBoughtSet("arenaHat", "3");
    EXPECT_TRUE(hub->GameItemBoughtGet("arenaHat", "3"));
    EXPECT_FALSE(hub->GameItemBoughtGet("arenaHat", "4"));
    hub->lastItemSelectedSave(3, 84);
    EXPECT_EQ(hub->getlastItemSelected(3), 84);
    EXPECT_EQ(hub->getlastItemSelected(2), 0);
}

TEST_F(StockFixture, ARestartedGameFindsTheStockCoinsAndMarks) {
    hub->setDefaultStockOnlyOnce();
    hub->itemStockSet(305, 2);
    hub->saveItemsListToSaveFile();
    hub->coinHandler("-", 30);
    hub->setItemUnlocked(12);
    hub->currentBiggestLevelItemMaskSave(1, 3);
    // A copy, because the static dictionary itself is filled again after the restart.
    const ReturnInfo::IntIntMap stock = ReturnInfo::itemsDictionary;

    game.restart();
    ReturnInfo& again = startGame();
    EXPECT_EQ(ReturnInfo::itemsDictionary, stock);
    // 80 granted less 30 paid. Another grant would bring back 80, so 50 also proves that the mark
    // outlived the restart.
    EXPECT_EQ(again.getCoinNumber(), 50);
    EXPECT_TRUE(again.getItemUnlocked(12));
    EXPECT_EQ(again.getCurrentBiggestLevelItemMask(), 3);
    again.setDefaultStockOnlyOnce();
    EXPECT_EQ(again.getCoinNumber(), 50) << "the first-run stock stays granted";
}

} // namespace
} // namespace paw::test
