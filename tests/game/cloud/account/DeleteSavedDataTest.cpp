/*
 * Checks that deleting all saved data removes the account's cloud node, the save and the
 * preferences, and then starts the game again. The cloud removal decides the rest: if it fails or
 * is cancelled, the local data stays, the failure callback runs and no restart follows.
 */
#include "tests/game/cloud/account/AccountFixture.hpp"
#include "tests/support/CapturedLog.hpp"

namespace paw::test {
namespace {

using Fault = platform::HeadlessCloud::Fault;

struct DeleteSavedData : AccountFixture {
    bool failedShown = false;
    std::optional<CapturedLog> log;

    // Fills each place the deletion has to reach, so that a later absence means it was removed.
    // The log capture is made last, so startedAgain() counts the awake of the restart and not that
    // of the set-up.
    void SetUp() override {
        AccountFixture::SetUp();
        bindTo(uid);
        save().saveInt("restored", 1);
        prefs().setInt("SignedIn", 1);
        prefs().setInt("TermsAccepted", 1);
        prefs().save();
        cloudCopyWithCoins();
        log.emplace();
    }
    // The first scene built the services anew.
    bool startedAgain() const { return log->count("ReturnInfo.awake") == 1 && ReturnInfo::Instance(); }
    void deleteEverything() {
        hub().deleteAllSavedData([this] { failedShown = true; });
        settle();
    }
};

TEST_F(DeleteSavedData, TheNodeTheSaveAndThePreferencesGoAndTheGameStartsAgain) {
    deleteEverything();
    EXPECT_FALSE(failedShown);
    EXPECT_FALSE(node().exists());
    EXPECT_FALSE(save().exists("userId"));
    EXPECT_FALSE(save().exists("coins"));
    EXPECT_FALSE(prefs().hasKey("TermsAccepted"));
    EXPECT_FALSE(prefs().hasKey("SignedIn"));
    EXPECT_TRUE(startedAgain());
}

struct FailedRemoval : DeleteSavedData, ::testing::WithParamInterface<Fault> {};

TEST_P(FailedRemoval, DeletesNothingAndSaysSo) {
    // The fault must be set before the deletion starts, as it makes the removal request itself end
    // badly.
    game.cloud().setFault("remove", GetParam());
    deleteEverything();
    EXPECT_TRUE(failedShown);
    EXPECT_TRUE(node("SaveData").exists());
    EXPECT_EQ(save().loadString("userId"), uid);
    EXPECT_EQ(save().loadInt("coins"), kLocalCoins);
    EXPECT_EQ(prefs().getInt("SignedIn"), 1);
    EXPECT_EQ(prefs().getInt("TermsAccepted"), 1);
    EXPECT_FALSE(startedAgain());
}

INSTANTIATE_TEST_SUITE_P(Outcomes, FailedRemoval, ::testing::Values(Fault::Fail, Fault::Cancel));

TEST_F(DeleteSavedData, WithNoBoundAccountOnlyTheLocalDataGoes) {
    // Without a userId there is no account whose node could be removed. The unchanged request
    // count shows that the cloud was not even asked, and the restart still happens.
    save().remove("userId");
    const int removals = game.cloud().asked("remove");
    deleteEverything();
    EXPECT_EQ(game.cloud().asked("remove"), removals);
    EXPECT_TRUE(node("SaveData").exists());
    EXPECT_FALSE(save().exists("coins"));
    EXPECT_FALSE(prefs().hasKey("TermsAccepted"));
    EXPECT_TRUE(startedAgain());
}

} // namespace
} // namespace paw::test
