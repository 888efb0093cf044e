#include "tests/support/TestGame.hpp"

#include "game/core/hub/ReturnInfo.hpp"
#include "game/core/hub/ReturnInfoKeys.hpp"
#include "game/pet/video/DogPlayLogic.hpp"
#include "platform/save/SaveFile.hpp"

#include <gtest/gtest.h>

namespace paw::test {
namespace {

constexpr int kBone = 305;

ReturnInfo& startedHub(TestGame& game) {
    game.loadScene("SplashyFirstAsyncB");
    EXPECT_NE(ReturnInfo::Instance(), nullptr);
    return *ReturnInfo::Instance();
}

// What one game leaves behind (coins, stock, a running tutorial) is nowhere in the next game
// of the process, which starts from its own data folder alone.
TEST(TwoGamesTest, EachGameInOneProcessStartsFromItsOwnDataFolderAlone) {
    {
        TestGame first;
        ReturnInfo& hub = startedHub(first);
        hub.setDefaultStockOnlyOnce();
        hub.coinHandler("+", 40);
        hub.itemStockSet(kBone, 6);
        hub.saveItemsListToSaveFile();
        DogPlayLogic::tutorialRunning = true;
        ASSERT_EQ(hub.getCoinNumber(), 120);
    }
    TestGame second;
    ReturnInfo& hub = startedHub(second);
    EXPECT_EQ(hub.getCoinNumber(), 0);
    EXPECT_EQ(hub.itemStockGet(kBone), 0);
    EXPECT_TRUE(ReturnInfo::itemsDictionary->empty());
    EXPECT_FALSE(DogPlayLogic::tutorialRunning);

    hub.coinHandler("+", 3);
    hub.itemStockSet(kBone, 1);
    hub.saveItemsListToSaveFile();
    second.restart();
    ReturnInfo& again = startedHub(second);
    EXPECT_EQ(again.getCoinNumber(), 3);
    EXPECT_EQ(again.itemStockGet(kBone), 1);
}

// The stock in memory is gone with the game, so only what reached the save file comes back.
TEST(TwoGamesTest, ARestartReadsTheStockFromTheSaveFile) {
    TestGame game;
    ReturnInfo& hub = startedHub(game);
    hub.itemStockSet(kBone, 4);
    hub.saveItemsListToSaveFile();
    hub.itemStockSet(kBone, 5); // never saved: lost with the process
    game.restart();

    ReturnInfo& again = startedHub(game);
    EXPECT_EQ(again.itemStockGet(kBone), 4);
    game.saveFile().saveIntIntMap(keys::itemStock, {{kBone, 9}});
    game.restart();
    EXPECT_EQ(startedHub(game).itemStockGet(kBone), 9) << "the stock is read from the file at the start";
}

} // namespace
} // namespace paw::test
