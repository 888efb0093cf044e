/*
 * Checks the functions of ReturnInfo through which the game reads and writes the puzzle's version,
 * reward and finished difficulties, and the daily bonus that may ask for a puzzle. Reward and
 * finished flags are looked up under the version saved at that moment, so the tests save version 4
 * first and change it to see the flags change with it. The bonus test joins these parts: its
 * answer depends on the offer, on what is finished and on the saved task list.
 */
#include "tests/support/TestGame.hpp"

#include "game/core/flow/GameManager.hpp"
#include "game/core/hub/PuzzleKeys.hpp"
#include "game/core/hub/ReturnInfo.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace paw::test {
namespace {

struct PuzzleAccessors : ::testing::Test {
    TestGame game;
    ReturnInfo* info = nullptr;

    void SetUp() override {
        game.loadScene(sceneNames::SplashyFirstAsyncB);
        // Fetched after the scene is loaded; a null result fails the assert below and the test
        // body is not run.
        info = ReturnInfo::Instance();
        ASSERT_NE(info, nullptr);
        ReturnInfo::E3saveInt(keys::puzzleVersion, 4);
    }
    void finish(std::initializer_list<int> difficulties) {
        for (int c : difficulties)
            ReturnInfo::puzzleGameVersionFinishedSAVE(c);
    }
    // The tutorial done and the picture of version 4 on the device.
    void offer() {
        game.preferences().setInt(keys::tutDoneN, 1);
        ReturnInfo::E3saveInt(keys::puzzleDownload(4), 1);
    }
    ReturnInfo::IntList savedToday() {
        return game.saveFile().loadIntList(
            keys::forBreed(keys::dailyBonusHolderOneDay, ReturnInfo::getBreed));
    }
};

TEST_F(PuzzleAccessors, EachNameReadsItsKeyOfTheCurrentVersion) {
    ReturnInfo::E3saveInt(keys::puzzleReward(4), 1);
    // Version 3 gets the opposite value, so reading the wrong version's key would give 0 where the
    // table expects 1.
    ReturnInfo::E3saveInt(keys::puzzleReward(3), 0);
    ReturnInfo::E3saveInt(keys::newVersion, 7);
    ReturnInfo::E3saveString(keys::puzzleUrl, "https://pictures.pawville.app/4");
    const struct {
        const char* name;
        int value;
        std::string text;
    } cases[] = {
        {"version", 4, "null"},    {"claimReward", 1, "null"},
        {"newVersion", 7, "null"}, {"puzzleUrl", 0, "https://pictures.pawville.app/4"},
        {"null", 0, "null"},       {"Version", 0, "null"},
    };
    // Both readers get every name: one that is not theirs, or is spelled with another case such as
    // Version, gives 0 or the text null.
    for (const auto& c : cases) {
        EXPECT_EQ(ReturnInfo::puzzleGameGetValuesInt(c.name), c.value) << c.name;
        EXPECT_EQ(ReturnInfo::puzzleGameGetValuesString(c.name), c.text) << c.name;
    }
    // Complexities outside 0 to 2 pay the same 25 coins as the easiest one.
    for (auto [complexity, coins] : {std::pair{0, 25}, {1, 35}, {2, 50}, {3, 25}, {-1, 25}})
        EXPECT_EQ(ReturnInfo::getPuzzleReward(complexity), coins) << complexity;
}

TEST_F(PuzzleAccessors, OnlyTheRewardIsWrittenAndFinishedDifficultiesBelongToTheirVersion) {
    // Writes to these two names are dropped: the version stays 4 and newVersion stays 0.
    ReturnInfo::puzzleGameSetValuesInt("version", 9);
    ReturnInfo::puzzleGameSetValuesInt("newVersion", 9);
    EXPECT_EQ(ReturnInfo::puzzleGameGetValuesInt("version"), 4);
    EXPECT_EQ(ReturnInfo::puzzleGameGetValuesInt("newVersion"), 0);
    EXPECT_FALSE(ReturnInfo::puzzleGameVersionRewardClaimed());
    ReturnInfo::puzzleGameSetValuesInt("claimReward", 1);
    EXPECT_EQ(game.saveFile().loadInt("puzzleReward4"), 1);
    EXPECT_TRUE(ReturnInfo::puzzleGameVersionRewardClaimed());

    finish({2});
    EXPECT_EQ(game.saveFile().loadInt("puzzleReward4Mode2"), 1);
    EXPECT_TRUE(ReturnInfo::puzzleGameVersionFinishedGET(2));
    EXPECT_TRUE(ReturnInfo::puzzleGameVersionFinished(2));
    EXPECT_FALSE(ReturnInfo::puzzleGameVersionFinishedGET(1));
    // A new picture starts with nothing finished and no reward taken; the old flags stay.
    ReturnInfo::E3saveInt(keys::puzzleVersion, 5);
    // Same call, other key: with version 5 it no longer looks at puzzleReward4Mode2, which still
    // holds 1.
    EXPECT_FALSE(ReturnInfo::puzzleGameVersionFinishedGET(2));
    EXPECT_FALSE(ReturnInfo::puzzleGameVersionRewardClaimed());
    EXPECT_EQ(game.saveFile().loadInt("puzzleReward4Mode2"), 1);
}

TEST_F(PuzzleAccessors, TheDailyBonusAsksForThePuzzleOnlyWhileOneCanBePlayed) {
    info->dailyBonusHolderOneDay = {3, ReturnInfo::puzzleBonusTask, 5};
    info->saveListDailyBonusHolderOneDay();
    // Without an offer the result is -5 and the call also takes the puzzle task out of the saved
    // list, so {3, task, 5} becomes {3, 5}.
    EXPECT_EQ(info->getPuzzleBonusDailyExtraSafety(), -5) << "no picture offered";
    EXPECT_EQ(savedToday(), (ReturnInfo::IntList{3, 5}));

    // The task is put back because the call above removed it.
    info->dailyBonusHolderOneDay = {ReturnInfo::puzzleBonusTask, 5};
    info->saveListDailyBonusHolderOneDay();
    offer();
    // Difficulty 2 is still open, which is enough to keep the task; finishing it below removes the
    // task again.
    finish({0, 1});
    EXPECT_EQ(info->getPuzzleBonusDailyExtraSafety(), ReturnInfo::puzzleBonusTask);
    EXPECT_EQ(savedToday(), (ReturnInfo::IntList{ReturnInfo::puzzleBonusTask, 5}));
    finish({2});
    EXPECT_EQ(info->getPuzzleBonusDailyExtraSafety(), -5) << "all three finished";
    EXPECT_EQ(savedToday(), (ReturnInfo::IntList{5}));
}

} // namespace
} // namespace paw::test
