/*
 * Runs cloud restores against a headless cloud and checks what ends up in the local save. Most
 * tests seed the SaveData and GeneralData nodes as raw JSON, start the restore through the hub,
 * let game time pass and then read save keys and two static status codes. restoreSuccess goes to
 * 44 once a record has been applied and to 33 about three seconds after the start; a failed read
 * or a record that does not parse leaves 11 there and 2 in signInSucces. Coins and XP merge by
 * keeping the larger value, and a record is checked whole before its first member is written.
 */
#include "tests/game/cloud/progress/ProgressFixture.hpp"

#include "game/cloud/progress/ProgressRestore.hpp"
#include "game/cloud/progress/SaveProgress.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "game/rewards/AchievementsLogic.hpp"
#include "tests/support/CapturedLog.hpp"

namespace paw::test {
namespace {

// A record as this game uploads it, with its members in their order.
std::string fullRecord(int coins = 700, int levelMatchy = 12) {
    // Four values here and sixty zeros from the loop (i = 4 to 63) make the 64 entries that
    // SaveProgress::build() gives for this member.
    std::string achievements = "[1,5,3,2";
    for (int i = 4; i < 64; ++i)
        achievements += ",0";
    achievements += "]";
    // Member order matters to the tests that cut this text: one drops everything from discipline
    // on, another handles playerScoreQuibbo as the last member. The last entries of itemCoins
    // (index 21) and itemSecrets (index 24) are set so that a restore stopping one short shows.
    return "{\"coins\":" + std::to_string(coins) +
           ",\"levelWalk\":6,\"levelMatchy\":" + std::to_string(levelMatchy) +
           ",\"skateInt\":[1,1,0,0,0,1],\"skateLevelInt\":[3,2,0,0,0,1],"
           "\"itemCoins\":[0,1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,1],"
           "\"itemSecrets\":[1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,1],"
           "\"butNumber\":[0,2,0,0,0,0,0,0,0,0,0,0],\"flowers\":[1,0,0,0,0,3,0,0,0,0,0,0],"
           "\"itemStock\":[61,4,100,1],\"achivements\":" +
           achievements +
           ",\"discipline\":17,\"QuibboGameBodyArray\":[1,0,1],\"QuibboGameMouthArray\":[0,1,0],"
           "\"QuibboGameEyesArray\":[1,1,1],\"playerScoreQuibbo\":42.5}";
}

struct ProgressRestoreFixture : ProgressFixture {
    void SetUp() override {
        ProgressFixture::SetUp();
        save().saveString("userId", uid);
        // Local coins start below the 700 of fullRecord(), so a full restore has to raise them.
        save().saveInt("coins", 500);
        // The code is static and outlives a test, so a result left by an earlier one must not be
        // read as this restore's.
        CloudGet::restoreSuccess = 0;
    }
    // Returns while the three-second wait is still running; a test that needs the final code
    // advances the game further.
    void restore() {
        hub().restoreProgressFromServer(uid);
        // The read's answer, well within the 3 s to the finish.
        game.advance(0.3);
    }
};

TEST_F(ProgressRestoreFixture, AFullRecordRestoresEveryMemberAndFinishesThreeSecondsLater) {
    writeRaw("SaveData", fullRecord());
    writeRaw("GeneralData", R"({"progress01":"420","progress02":"80"})");
    save().saveInt("RoutineDoneCount", 3);
    restore();
    EXPECT_EQ(CloudGet::restoreSuccess, 44);
    EXPECT_EQ(save().loadInt("restored"), 1);
    EXPECT_EQ(prefs().getInt("SignedIn"), 1);
    EXPECT_EQ(save().loadInt("currentxpbordercolli"), 420);
    EXPECT_EQ(save().loadInt("currentxpshibainu"), 80);
    EXPECT_EQ(save().loadInt("coins"), 700);
    EXPECT_EQ(save().loadInt("walkMaxLevel"), 6);
    EXPECT_EQ(save().loadInt("maxLevelMatchyRestored"), 12);
    EXPECT_EQ(save().loadInt("VehicleState5"), 1);
    EXPECT_EQ(save().loadInt("Vehicle_0_Level"), 3);
    EXPECT_EQ(save().loadInt("coinItem21"), 1);
    EXPECT_EQ(save().loadInt("secretA24"), 1);
    EXPECT_EQ(save().loadInt("MultyGameBoughtBody2"), 1);
    EXPECT_EQ(save().loadInt("MultyGameBoughtMouth1"), 1);
    EXPECT_EQ(save().loadInt("MultyGameBoughtEyes0"), 1);
    EXPECT_EQ(save().loadFloat("MultyGameplayerScore"), 42.5f);
    EXPECT_EQ(save().loadInt("firstHarvest"), 1);
    EXPECT_EQ(save().loadInt("RoutineDoneCount"), 3) << "the routine count is not restored";
    EXPECT_EQ(AchievementsLogic::instance->achivementsDict.at(1), 5);
    // flowers and butNumber are indexed by position (entry 5 is 3, entry 1 is 2), while itemStock
    // is read as pairs of id and amount, so [61,4,100,1] gives 4 for item 61.
    EXPECT_EQ(ReturnInfo::createFlowerArrayStockForSave()[5], 3);
    EXPECT_EQ(ReturnInfo::createButsArrayStockForSave()[1], 2);
    EXPECT_EQ(ReturnInfo::Instance()->itemStockGet(61), 4);
    // With the 0.3 s inside restore() this makes 2.8 s, just short of the finish; the 0.4 s after
    // it reach 3.2 s, where 44 has turned to 33.
    game.advance(2.5);
    EXPECT_EQ(CloudGet::restoreSuccess, 44);
    game.advance(0.4);
    EXPECT_EQ(CloudGet::restoreSuccess, 33);
}

struct CoinsCase {
    int cloud, local;
};

// The larger amount wins: a cloud value of 300 leaves the local 500 alone, while 700 replaces it.
TEST_F(ProgressRestoreFixture, CoinsOnlyRiseThroughARestore) {
    for (const CoinsCase c : {CoinsCase{300, 500}, CoinsCase{700, 700}}) {
        save().saveInt("coins", 500);
        writeRaw("SaveData", R"({"coins":)" + std::to_string(c.cloud) + "}");
        restore();
        EXPECT_EQ(save().loadInt("coins"), c.local) << c.cloud;
    }
}

// Each breed is merged on its own: 900 against 400 stays, 10 against 30 rises in the same restore.
// The XP comes as quoted text from GeneralData, and this test writes no SaveData beside it.
TEST_F(ProgressRestoreFixture, XpNeverGoesDownThroughARestore) {
    save().saveInt("currentxpbordercolli", 900);
    save().saveInt("currentxpshibainu", 10);
    writeRaw("GeneralData", R"({"progress01":"400","progress02":"30"})");
    restore();
    EXPECT_EQ(save().loadInt("currentxpbordercolli"), 900);
    EXPECT_EQ(save().loadInt("currentxpshibainu"), 30);
}

// Level numbers start at 0, so a match level of 12 gives three stars to 000 through 011 and must
// not create a key for level 012 itself.
TEST_F(ProgressRestoreFixture, TheMatchLevelStarsEveryLevelBelowIt) {
    writeRaw("SaveData", R"({"levelMatchy":12})");
    restore();
    EXPECT_EQ(save().loadInt("maxLevelMatchy"), 12);
    EXPECT_EQ(save().loadInt("Level.000.StarsCount"), 3);
    EXPECT_EQ(save().loadInt("Level.011.StarsCount"), 3);
    EXPECT_FALSE(save().exists("Level.012.StarsCount"));
}

// Stars are stored under one key per level, so the number from the cloud has to be capped: the
// last key is 999, a thousand levels in all, and the cut leaves a log line. Without the cap this
// value would ask for two billion keys.
TEST_F(ProgressRestoreFixture, AHugeMatchLevelStarsNoMoreThanTheLevelsThereAre) {
    CapturedLog log;
    writeRaw("SaveData", R"({"levelMatchy":2000000000})");
    restore();
    EXPECT_EQ(save().loadInt("Level.999.StarsCount"), 3);
    EXPECT_FALSE(save().exists("Level.1000.StarsCount"));
    EXPECT_TRUE(log.contains("CloudGet.saveIntArrayToLocal"));
}

TEST_F(ProgressRestoreFixture, ARecordOfAnOlderVersionRestoresWhatItHas) {
    // The last five members came later.
    std::string older = fullRecord();
    // Cuts before the comma in front of discipline and puts the closing brace back, which keeps
    // the rest valid JSON.
    older = older.substr(0, older.find(",\"discipline\"")) + "}";
    writeRaw("SaveData", older);
    restore();
    EXPECT_EQ(save().loadInt("coins"), 700);
    EXPECT_EQ(save().loadInt("secretA0"), 1);
    // A member that is absent must leave its key absent too, not store a zero.
    EXPECT_FALSE(save().exists("MultyGameBoughtBody0"));
    EXPECT_FALSE(save().exists("MultyGameplayerScore"));
    EXPECT_EQ(save().loadInt("restored"), 1);
}

// Each case swaps one member of a good record for a bad one and expects the keys in touched to
// stay as they were, the XP from the valid GeneralData included. That holds only if the check of
// the members comes before the first write.
TEST_F(ProgressRestoreFixture, AMemberThatDoesNotParseRestoresNothingAtAll) {
    const std::string record = fullRecord();
    const std::pair<std::string, std::string> bad[] = {
        {"coins as a text", R"("coins":"x")"},
        {"a text in an array", R"("itemCoins":[0,1,"x"])"},
        {"an object for an array", R"("flowers":{"a":1})"},
        {"a float in a list", R"("skateInt":[1.5,1])"},
        {"a score that is text", R"("playerScoreQuibbo":"fast")"},
    };
    writeRaw("GeneralData", R"({"progress01":"420"})");
    const char* touched[] = {"currentxpbordercolli", "coins",         "walkMaxLevel", "maxLevelMatchy",
                             "Level.000.StarsCount", "VehicleState0", "secretA0",     "firstHarvest",
                             "MultyGameBoughtBody0", "restored"};
    for (const auto& [name, member] : bad) {
        // The name keeps its quotes, so the search cannot stop inside a longer member name.
        const std::string memberName = member.substr(0, member.find(':'));
        const size_t at = record.find(memberName);
        // Arrays here hold numbers, so a comma followed by a quote occurs only in front of the
        // next member. The last member has none after it; then everything up to the closing brace
        // is replaced and the brace stays.
        const size_t end = record.find(",\"", at + 1);
        std::string broken = record;
        broken.replace(at, end == std::string::npos ? record.size() - 1 - at : end - at, member);
        writeRaw("SaveData", broken);
        // Both codes still hold the previous case's failure and would let this one pass unseen.
        CloudGet::restoreSuccess = 0;
        CloudGet::signInSucces = 0;
        // An optional tells a missing key from a stored 0, so a key newly written as 0 also counts
        // as a change.
        std::vector<std::optional<int>> before;
        for (const char* key : touched)
            before.push_back(save().exists(key) ? std::optional<int>(save().loadInt(key)) : std::nullopt);
        CapturedLog log;
        restore();
        // Goes past the three seconds, to show that the finish does not turn 11 into 33.
        game.advance(3.5);
        EXPECT_EQ(CloudGet::signInSucces, 2) << name;
        EXPECT_EQ(CloudGet::restoreSuccess, 11) << name;
        for (size_t i = 0; i < std::size(touched); ++i) {
            const char* key = touched[i];
            EXPECT_EQ(save().exists(key) ? std::optional<int>(save().loadInt(key)) : std::nullopt, before[i])
                << name << ": " << key;
        }
        EXPECT_TRUE(log.contains("does not parse")) << name;
        EXPECT_FALSE(log.contains(uid)) << "no id in a log line";
    }
}

// The client cannot write its own friends (the server's functions do): the node is made here.
TEST_F(ProgressRestoreFixture, FriendsAreKeptWithTheirNamesAsPlainTextAndAKnownOneKeepsItsName) {
    save().saveStringStringMap("friendSocialIdDict", {{"Uknown", "Old name"}});
    // The save was changed directly, so the hub's own copy is brought in line before the restore.
    hub().friendsDict = save().loadStringStringMap("friendSocialIdDict");
    const cloud::Tree tree = cloud::Tree::parse(R"({"friends":{"Uknown":"New name","Unew":"Max"}})");
    // The two stages are called by hand: check() gives a restorable value or nothing, and
    // applyRestore() takes the checked value.
    const auto checked = ProgressRestore::check(cloud::Snapshot(uid, tree));
    ASSERT_TRUE(checked);
    hub().applyRestore(*checked);
    const auto friends = save().loadStringStringMap("friendSocialIdDict");
    EXPECT_EQ(friends.at("Uknown"), "Old name");
    EXPECT_EQ(friends.at("Unew"), "Max");
}

TEST_F(ProgressRestoreFixture, AFailedReadWritesNothingAndGivesCodeTwo) {
    game.cloud().setFault("read", platform::HeadlessCloud::Fault::Fail);
    restore();
    game.advance(3.5);
    EXPECT_EQ(CloudGet::signInSucces, 2);
    EXPECT_EQ(CloudGet::restoreSuccess, 11);
    EXPECT_EQ(save().loadInt("restored"), 0);
}

// An account without data is no failure: the code reaches 33 as after a real restore, so restored
// is what tells the two apart.
TEST_F(ProgressRestoreFixture, NoNodeFinishesAfterThreeSecondsWithoutMarkingARestore) {
    restore();
    game.advance(3);
    EXPECT_EQ(CloudGet::restoreSuccess, 33);
    EXPECT_EQ(save().loadInt("restored"), 0);
}

} // namespace
} // namespace paw::test
