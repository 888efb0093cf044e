/*
 * Checks how achievement counters rise, pay coins, fill the window and survive saving, in a scene
 * without a coin counter. onCheckAchievement adds one step to an id's counter and announces a
 * level only when the counter lands on that level's exact number. Counters live in an ordered map
 * that is saved as text and exchanged with the cloud as a flat array. Tests restart the game and
 * boot again to see what was really stored.
 */
#include "tests/support/CapturedLog.hpp"
#include "tests/support/TestGame.hpp"

#include "engine/objects/GameObject.hpp"
#include "engine/ui/Text.hpp"
#include "game/core/flow/GameManager.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "game/rewards/AchievementTable.hpp"
#include "game/rewards/AchievementsLogic.hpp"
#include "game/rewards/RewardKeys.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace paw::test {
namespace {

// The first scene's services: the achievements without the home's coin counter.
struct AchievementsFixture : ::testing::Test {
    TestGame game;

    void SetUp() override { boot(); }
    // Also called after game.restart(), to load the scene again and bring the services back.
    void boot() {
        game.setReturningPlayer(17);
        game.loadScene(sceneNames::SplashyFirstAsyncB);
        game.frame();
    }
    // Looked up on every call, so that after a restart the tests reach the current instance.
    AchievementsLogic& logic() { return *AchievementsLogic::instance; }
    // Reads the save file, so a payment counts only once it is stored there.
    int coins() { return game.saveFile().loadInt(keys::coins); }
    std::string popupText() { return logic().achievementsText->text(); }
    // Keeps the map's own order, which the import test compares.
    std::vector<int> dictIds() {
        std::vector<int> ids;
        for (const auto& [id, value] : logic().achivementsDict)
            ids.push_back(id);
        return ids;
    }
};

TEST_F(AchievementsFixture, EveryLevelIsAnnouncedAndPaidOnItsExactStepOnly) {
    for (int id = 1; id <= achievements::count; ++id) {
        const auto& levels = achievements::table[static_cast<size_t>(id - 1)];
        for (int level = 1; level <= achievements::levels; ++level) {
            const achievements::Level& reached = levels[static_cast<size_t>(level - 1)];
            // A step of 0 marks a level that does not exist.
            if (reached.at == 0) continue;
            SCOPED_TRACE(testing::Message() << "id " << id << " level " << level);
            // One below the step, so the single check that follows lands exactly on it.
            logic().setIntegersForAchivID(id, reached.at - 1);
            logic().showAchievementHolder->setActive(false);
            const int before = coins();
            logic().onCheckAchievement(id);
            EXPECT_TRUE(logic().showAchievementHolder->activeSelf());
            EXPECT_EQ(popupText(), logic().achivementTextGet(id) + " " + std::to_string(level));
            EXPECT_EQ(logic().achievementsCoinsGotText->text(),
                      "Your gift: " + std::to_string(reached.coins) + "x");
            EXPECT_EQ(coins(), before + reached.coins) << "paid without a coin counter in the scene";
            EXPECT_EQ(logic().returnLevelFromIntAmount(id, reached.at), level);
            EXPECT_EQ(logic().returnLevelFromIntAmount(id, reached.at - 1), level - 1);

            // The popup is hidden first, so that if it shows again the second check must have
            // opened it. The counter is now one past the step.
            logic().showAchievementHolder->setActive(false);
            logic().onCheckAchievement(id);
            EXPECT_FALSE(logic().showAchievementHolder->activeSelf()) << "the next step announces nothing";
            EXPECT_EQ(coins(), before + reached.coins);
        }
    }
}

TEST_F(AchievementsFixture, TheEleventhHeadTouchIsPokeQueenLevelOne) {
    for (int i = 0; i < 11; ++i)
        logic().onCheckAchievement(1);
    EXPECT_EQ(popupText(), "Poke queen :) (Head) Level: 1");
    EXPECT_EQ(logic().achievementsTextTitle->text(), "New Achievement!");
    EXPECT_EQ(logic().returnLevelFromIntAmount(13, 80), 2);
    EXPECT_EQ(logic().returnLevelFromIntAmount(13, 81), 3);
    // Ids end at 18, so 19 has no level however high the amount.
    EXPECT_EQ(logic().returnLevelFromIntAmount(19, 500), 0);
    EXPECT_EQ(logic().achivementTextGet(0), "");
}

TEST_F(AchievementsFixture, AReachedLevelIsSavedAtOnceSoACrashCannotPayItAgain) {
    for (int i = 0; i < 11; ++i)
        logic().onCheckAchievement(1);
    const int paid = coins();
    game.restart();
    boot();
    EXPECT_EQ(logic().getIntegerAmountForAchivID(1), 11);
    // These take the counter from 11 to 22. Had the first eleven been lost, they would reach step
    // 11 again and pay twice.
    for (int i = 0; i < 11; ++i)
        logic().onCheckAchievement(1);
    EXPECT_EQ(coins(), paid);
}

TEST_F(AchievementsFixture, AllAtTheTopShowFiftyThreeOverFiftyFour) {
    for (int id = 1; id <= achievements::count; ++id)
        logic().setIntegersForAchivID(id, 1000);
    logic().saveAchievementsListSaveFile();
    logic().showAndgenerateAchivementsWindow();
    EXPECT_EQ(logic().achievementsUnlockedTxtTitle->text(), "53/54 \nAchievements unlocked :)");
    EXPECT_EQ(logic().parentAchivFab->childCount(), 53u);
    EXPECT_EQ(logic().parentAchivFab->child(0).child(0).getComponent<engine::Text>()->text(),
              "Poke queen :) (Head) Level: Lvl.3");

    // Opening again replaces the rows.
    logic().setIntegersForAchivID(3, 500);
    logic().showAndgenerateAchivementsWindow();
    // Rows are counted after a frame, when the replaced ones must be gone; otherwise both sets
    // would add up.
    game.frame();
    EXPECT_EQ(logic().parentAchivFab->childCount(), 53u);
}

TEST_F(AchievementsFixture, TheCloudArrayCarriesTheMapInOrder) {
    logic().achivementsDict = {{2, 10}, {9, 3}};
    // Id and count alternate, and the unused rest of the 64 numbers stays 0.
    std::vector<int> expected(64, 0);
    expected[0] = 2;
    expected[1] = 10;
    expected[2] = 9;
    expected[3] = 3;
    EXPECT_EQ(logic().getAchivementsDictIntArray(), expected);
}

TEST_F(AchievementsFixture, AnImportSkipsEmptyPairsKeepsTheFirstOfARepeatAndSavesAllIds) {
    logic().setIntegersForAchivID(5, 7);
    std::vector<int> array(64, 0);
    // Read in twos: id 0 is skipped, 2 gets 10, 9 gets 3, and the second 2 with its 99 is dropped.
    const std::vector<int> pairs{0, 5, 2, 10, 9, 3, 2, 99};
    std::copy(pairs.begin(), pairs.end(), array.begin());
    CapturedLog log;
    logic().saveArrayToDictAchivements(array);
    EXPECT_TRUE(log.contains("AchievementsLogic.saveArrayToDictAchivements"));
    EXPECT_EQ(logic().getIntegerAmountForAchivID(2), 10);
    EXPECT_EQ(logic().getIntegerAmountForAchivID(9), 3);
    EXPECT_EQ(logic().getIntegerAmountForAchivID(5), 7) << "an id missing from the array keeps its count";

    // Imported ids come first in array order, then the remaining ones ascending. The order must
    // also survive the save and restart below.
    const std::vector<int> order{2, 9, 1, 3, 4, 5, 6, 7, 8, 10, 11, 12, 13, 14, 15, 16, 17, 18};
    EXPECT_EQ(dictIds(), order);
    game.restart();
    boot();
    EXPECT_EQ(dictIds(), order);
    EXPECT_EQ(logic().getIntegerAmountForAchivID(2), 10);
    EXPECT_EQ(logic().getIntegerAmountForAchivID(5), 7);
}

TEST_F(AchievementsFixture, ADamagedListGivesZeroCounters) {
    game.saveFile().saveString(keys::AchievementsList, "not a map");
    // The restart makes the game read the damaged text instead of the map it holds in memory.
    game.restart();
    boot();
    for (int id = 1; id <= achievements::count; ++id)
        EXPECT_EQ(logic().getIntegerAmountForAchivID(id), 0);
    EXPECT_EQ(logic().achievementsUnlocked, 0);
}

} // namespace
} // namespace paw::test
