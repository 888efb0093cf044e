/*
 * Checks when local progress is uploaded, what then stands in the cloud and what the device
 * remembers of it. The fixture gives a signed-in player; recorded() makes the save agree with the
 * progress01Server, progress02Server and coinsServer preferences, the values of the last upload.
 * Tests change the save from there, and checkShouldSaveToServer() weighs the difference. A failed
 * write leaves those preferences alone, so the upload stays due. The last tests cover the snack
 * mark and the leaderboards.
 */
#include "tests/game/cloud/progress/ProgressFixture.hpp"

#include "game/cloud/progress/SaveProgress.hpp"
#include "game/core/hub/ReturnInfo.hpp"

namespace paw::test {
namespace {

using Fault = platform::HeadlessCloud::Fault;

struct ProgressUpload : ProgressFixture {
    void SetUp() override {
        ProgressFixture::SetUp();
        save().saveString("userId", uid);
        save().saveInt("restored", 1);
        prefs().setInt("SignedIn", 1);
    }
    // The state after an upload of XP 95 / 40 and 200 coins.
    void recorded(int first = 95, int second = 40, int coins = 200) {
        // Preferences and save get the same numbers, so the throttle sees no difference until a
        // test changes one side.
        prefs().setInt("progress01Server", first);
        prefs().setInt("progress02Server", second);
        prefs().setInt("coinsServer", coins);
        save().saveInt("currentxpbordercolli", first);
        save().saveInt("currentxpshibainu", second);
        save().saveInt("coins", coins);
    }
    bool recordUploaded() { return node("SaveData").exists(); }
};

struct ThrottleCase {
    const char* name;
    int first, second, coins;
    bool due;
};

// More than 10 XP gained by a breed is due: 105 - 95 = 10 is held back, 106 - 95 = 11 goes
// through, and so does 51 - 40 = 11. Coins count in both directions, down to 150 as well as up to
// 201, while lower XP gives a negative gain and is not due.
TEST_F(ProgressUpload, TheThrottleLetsAnUploadThroughOnlyForProgressOrChangedCoins) {
    const ThrottleCase cases[] = {
        {"nothing new", 95, 40, 200, false},
        {"first breed 10 more", 105, 40, 200, false},
        {"first breed 11 more", 106, 40, 200, true},
        {"second breed 11 more", 95, 51, 200, true},
        {"coins up", 95, 40, 201, true},
        {"coins lowered by a purchase", 95, 40, 150, true},
        {"XP lower than recorded", 10, 0, 200, false},
    };
    for (const ThrottleCase& c : cases) {
        // Brings back the baseline, since the case before has overwritten the save values.
        recorded();
        save().saveInt("currentxpbordercolli", c.first);
        save().saveInt("currentxpshibainu", c.second);
        save().saveInt("coins", c.coins);
        EXPECT_EQ(hub().checkShouldSaveToServer(), c.due) << c.name;
    }
}

// The check itself consumes the flag, before an upload has run, so asking has a side effect: a
// second call in a row gets a different answer.
TEST_F(ProgressUpload, SaveNowAllowsOneUploadAndIsClearedByIt) {
    recorded();
    CloudGet::saveNow = true;
    EXPECT_TRUE(hub().checkShouldSaveToServer());
    EXPECT_FALSE(CloudGet::saveNow);
    EXPECT_FALSE(hub().checkShouldSaveToServer()) << "then XP and coins alone decide";
}

TEST_F(ProgressUpload, AnUploadWritesTheRecordAndBothXpNodesAsTextsAndRecordsThem) {
    recorded(95, 40, 200);
    // Gains of 205 and 80 make the upload due while the coins stay at 200.
    save().saveInt("currentxpbordercolli", 300);
    save().saveInt("currentxpshibainu", 120);
    prefs().setInt("saveServer", 1);
    hub().saveProgressOnPause();
    settle();
    EXPECT_EQ(node("SaveData").rawJson(), SaveProgress::build().toJson());
    EXPECT_EQ(node("GeneralData/progress01").rawJson(), "\"300\"");
    EXPECT_EQ(node("GeneralData/progress02").rawJson(), "\"120\"");
    EXPECT_EQ(prefs().getInt("progress01Server"), 300);
    EXPECT_EQ(prefs().getInt("progress02Server"), 120);
    EXPECT_EQ(prefs().getInt("coinsServer"), 200);
    EXPECT_EQ(prefs().getInt("saveServer"), 0);
}

// The XP nodes are compared one by one with the local value: 500 stays over the local 400, while
// 10 is raised to 60 and recorded.
TEST_F(ProgressUpload, AServerXpAboveTheLocalOneIsNotLoweredNorRecorded) {
    recorded(95, 40, 200);
    writeRaw("GeneralData", R"({"progress01":"500","progress02":"10"})");
    save().saveInt("currentxpbordercolli", 400);
    save().saveInt("currentxpshibainu", 60);
    hub().saveProgressToCloud(uid);
    settle();
    EXPECT_EQ(node("GeneralData/progress01").rawJson(), "\"500\"");
    EXPECT_EQ(node("GeneralData/progress02").rawJson(), "\"60\"");
    EXPECT_EQ(prefs().getInt("progress02Server"), 60);

    // Now neither node needs a write, 500 being above 400 and 60 equal to the local 60. The
    // preference is set back to 95 so that a recording would show.
    prefs().setInt("progress01Server", 95);
    writeRaw("GeneralData", R"({"progress01":"500","progress02":"60"})");
    hub().saveProgressToCloud(uid);
    settle();
    EXPECT_EQ(prefs().getInt("progress01Server"), 95) << "no node written, nothing recorded";
}

TEST_F(ProgressUpload, AFailedUploadIsNotRecordedSoTheNextResumeTriesAgain) {
    recorded(95, 40, 200);
    save().saveInt("coins", 350);
    save().saveInt("currentxpbordercolli", 200);
    // Both kinds of write fail, so neither the record nor the XP arrives. With nothing recorded,
    // the difference (coins 350 against 200, XP 200 against 95) is still there for the next round.
    for (const Fault fault : {Fault::Fail, Fault::Cancel}) {
        game.cloud().setFault("writeRaw", fault);
        game.cloud().setFault("write", fault);
        hub().saveProgressOnPause();
        settle();
        EXPECT_FALSE(recordUploaded());
        EXPECT_EQ(prefs().getInt("coinsServer"), 200);
        EXPECT_EQ(prefs().getInt("progress01Server"), 95);
    }
    // An empty fault lets the writes succeed again; the same call now uploads and records what the
    // failed rounds left due.
    game.cloud().setFault("writeRaw", std::nullopt);
    game.cloud().setFault("write", std::nullopt);
    hub().saveProgressOnPause();
    settle();
    EXPECT_TRUE(recordUploaded());
    EXPECT_EQ(prefs().getInt("coinsServer"), 350);
    EXPECT_EQ(prefs().getInt("progress01Server"), 200);
    EXPECT_FALSE(hub().checkShouldSaveToServer());
}

TEST_F(ProgressUpload, NothingIsUploadedWhenThePlayerNeverSignedInHere) {
    recorded();
    // Changed coins alone would make an upload due, so only the missing sign-in can hold it back
    // here.
    save().saveInt("coins", 999);
    prefs().setInt("SignedIn", 0);
    hub().saveProgressOnPause();
    settle();
    EXPECT_FALSE(recordUploaded());
}

TEST_F(ProgressUpload, TheSnackMarkIsWrittenUnderTheStoredId) {
    hub().writeSnackGiven();
    settle();
    EXPECT_EQ(node("snackgiven").rawJson(), "1");
    EXPECT_EQ(CloudGet::givenSnack, 1);
}

TEST_F(ProgressUpload, BothBreedsXpGoToTheirLeaderboards) {
    save().saveInt("currentxpbordercolli", 700);
    save().saveInt("currentxpshibainu", 30);
    // Compared as a difference, so reports asked for before this point do not matter; one is added
    // for each breed.
    const int before = game.cloud().asked("reportScore");
    hub().postScoreHighScore();
    settle();
    EXPECT_EQ(game.cloud().asked("reportScore"), before + 2);
}

TEST_F(ProgressUpload, TheLeaderboardShownIsTheCurrentBreeds) {
    auto& service = game.cloud().gameService();
    ReturnInfo::getBreed = std::string(breeds::shibaInu);
    hub().showLEaderboards();
    EXPECT_EQ(service.shownLeaderboard(), 2);
    ReturnInfo::getBreed = std::string(breeds::borderCollie);
    // Without a session the board has to wait for the sign-in to be answered, which is why this
    // call is followed by settle() and the first is not.
    service.signOut();
    hub().showLEaderboards();
    settle();
    EXPECT_EQ(service.shownLeaderboard(), 1) << "a player not signed in is signed in, then shown the board";
}

} // namespace
} // namespace paw::test
