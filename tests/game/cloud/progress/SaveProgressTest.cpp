/*
 * Checks the record that SaveProgress::build() gathers from the save file, ReturnInfo and
 * AchievementsLogic, and the JSON made from it. One test compares the whole text with a golden
 * file, which fixes member order, number format and array lengths. The others change single
 * sources after boot and look at float output, missing arena lists and array lengths. prepare()
 * and the golden file belong together: a recorded value changed in one has to change in the other.
 */
#include "tests/game/cloud/progress/ProgressFixture.hpp"

#include "game/cloud/progress/SaveProgress.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "game/rewards/AchievementsLogic.hpp"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace paw::test {
namespace {

// Read from the source tree, beside the folder that PAW_SOURCE_ASSETS names. parent_path() steps
// up a level only if that path has no trailing slash.
std::filesystem::path goldenFile() {
    return std::filesystem::path(PAW_SOURCE_ASSETS).parent_path() / "tests" / "game" / "cloud" / "progress" /
           "full_record.json";
}

struct SaveProgressRecord : StartupFixture {
    void SetUp() override {
        StartupFixture::SetUp();
        // prepare() writes through ReturnInfo and AchievementsLogic::instance, which are not set
        // up here, so the game has to be booted first.
        boot();
        game.frame();
    }
    platform::SaveFile& save() { return game.saveFile(); }
    // A player some way into the game: every member has something of its own.
    void prepare() {
        save().saveInt("coins", 1234);
        save().saveInt("walkMaxLevel", 4);
        save().saveInt("maxLevelMatchy", 12);
        // Gives states 0,1,0,1,0,1 and levels 0 to 5, so entries shifted by one would change the
        // record.
        for (int i = 0; i < 6; ++i) {
            save().saveInt("VehicleState" + std::to_string(i), i % 2);
            save().saveInt("Vehicle_" + std::to_string(i) + "_Level", i);
        }
        save().saveInt("coinItem3", 1);
        save().saveInt("coinItem21", 1);
        save().saveInt("secretA0", 1);
        save().saveInt("secretA24", 1);
        save().saveInt("RoutineDoneCount", 9);
        // Three different lengths (4, 2 and 3) make a mix-up of the lists show.
        save().saveIntArray("MultyGameBoughtBodySave", {1, 0, 1, 1});
        save().saveIntArray("MultyGameBoughtMouthSave", {1, 1});
        save().saveIntArray("MultyGameBoughtEyesSave", {0, 1, 0});
        save().saveFloat("MultyGameplayerScore", 0.1f);
        *ReturnInfo::itemsDictionary = {{61, 2}, {100, 1}};
        *ReturnInfo::flowersHave = {{0, 305, 1, 1, 1, 1}, {1, 300, 2, 1, 1, 0}};
        *ReturnInfo::butsHave = {{0, 401, 1}};
        AchievementsLogic::instance->achivementsDict = {{1, 5}, {2, 3}};
    }
};

TEST_F(SaveProgressRecord, APreparedSaveGivesTheGoldenRecordByteForByte) {
    prepare();
    std::ifstream in(goldenFile(), std::ios::binary);
    ASSERT_TRUE(in) << goldenFile();
    std::stringstream golden;
    golden << in.rdbuf();
    std::string expected = golden.str();
    // The file may end with a newline, which toJson() does not write.
    while (!expected.empty() && expected.back() == '\n')
        expected.pop_back();
    EXPECT_EQ(SaveProgress::build().toJson(), expected);
}

TEST_F(SaveProgressRecord, TheFloatIsWrittenInItsShortestFormThatReadsBack) {
    for (const float score : {0.1f, 1.0f / 3.0f, 123456.78f, 0.0f}) {
        save().saveFloat("MultyGameplayerScore", score);
        const std::string json = SaveProgress::build().toJson();
        // The score is the last member, so the text after the last colon is the number and the
        // closing brace, which is dropped below. The comparison is exact, so too few digits for
        // 1/3 would fail.
        const std::string tail = json.substr(json.rfind(':') + 1);
        EXPECT_EQ(CloudGet::convertJsonToFloat(tail.substr(0, tail.size() - 1)), score) << json;
    }
}

struct ArenaCase {
    const char* name;
    std::optional<SaveProgress::IntArray> stored;
    SaveProgress::IntArray uploaded;
};

// A missing key gives three zeros, a list stored empty gives seven, and a stored list goes up
// unchanged with its own length of five.
TEST_F(SaveProgressRecord, TheArenaMembersFollowWhatTheArenaSaved) {
    const ArenaCase cases[] = {
        {"missing", std::nullopt, {0, 0, 0}},
        {"stored empty", SaveProgress::IntArray{}, {0, 0, 0, 0, 0, 0, 0}},
        {"stored", SaveProgress::IntArray{1, 0, 1, 0, 0}, {1, 0, 1, 0, 0}},
    };
    for (const ArenaCase& c : cases) {
        for (const char* key :
             {"MultyGameBoughtBodySave", "MultyGameBoughtMouthSave", "MultyGameBoughtEyesSave"}) {
            if (c.stored)
                save().saveIntArray(key, *c.stored);
            else
                save().remove(key);
        }
        const SaveProgress p = SaveProgress::build();
        EXPECT_EQ(p.QuibboGameBodyArray, c.uploaded) << c.name;
        EXPECT_EQ(p.QuibboGameMouthArray, c.uploaded) << c.name;
        EXPECT_EQ(p.QuibboGameEyesArray, c.uploaded) << c.name;
    }
}

TEST_F(SaveProgressRecord, ItemCoinsAndSecretsHaveTheirFullLengthWhateverKeysExist) {
    // This key and the next lie past the end, as the indices run to 21 and 24; they must not
    // lengthen the arrays.
    save().saveInt("coinItem30", 1);
    save().saveInt("secretA40", 1);
    save().saveInt("coinItem21", 5);
    const SaveProgress p = SaveProgress::build();
    // Asserted rather than expected, because back() on an empty array is undefined.
    ASSERT_EQ(p.itemCoins.size(), 22u);
    EXPECT_EQ(p.itemCoins.back(), 5);
    EXPECT_EQ(p.itemSecrets.size(), 25u);
    EXPECT_EQ(p.skateInt.size(), 6u);
    EXPECT_EQ(p.achivements.size(), 64u);
}

} // namespace
} // namespace paw::test
