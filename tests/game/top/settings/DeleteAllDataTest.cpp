/*
 * Takes the delete-all button through its stages by tapping in the settings window: the repeated
 * presses, the confirmation, and the outcome when signed out, signed in, or failed by the cloud.
 * Coins of 321 are saved before the window opens and tell afterwards whether the local data
 * survived. The headless cloud counts the removal requests and can be told to fail them.
 */
#include "tests/game/top/settings/SettingsFixture.hpp"

#include "game/cloud/CloudGet.hpp"
#include "platform/cloud/GameService.hpp"
#include "platform/save/SaveFile.hpp"

namespace paw::test {
namespace {

struct DeleteAllData : SettingsFixture {
    void SetUp() override {
        SettingsFixture::SetUp();
        game.saveFile().saveInt("coins", 321);
        open();
    }
    bool confirmationShown() { return game.find("DeleteAllConfirm_NOFF") != nullptr; }
    void pressDelete(int times) {
        for (int i = 0; i < times; ++i)
            ASSERT_TRUE(game.tap("DeleteAllServerDataBtn"));
    }
    // The cloud up and the player signed in from the settings.
    void signIn() {
        // The cloud has to be available before the sign-in is called, and the half second gives
        // the sign-in time to complete before it is asserted.
        game.cloud().answerStartup(platform::Cloud::Status::Available);
        game.saveFile().saveInt("restored", 1);
        CloudGet::instance->callToSignInGameService();
        game.advance(0.5);
        ASSERT_EQ(CloudGet::signInSucces, 1);
    }
};

TEST_F(DeleteAllData, OnlyTheFourthPressInARowOpensTheConfirmation) {
    pressDelete(3);
    EXPECT_FALSE(confirmationShown());
    pressDelete(1);
    ASSERT_TRUE(confirmationShown());
    EXPECT_EQ(game.text("deleteAllConfirmText"),
              "This will delete all your progress and all your data! Are you sure you want to continue?");
    ASSERT_TRUE(game.tap("DeleteAllCloseBtn"));
    EXPECT_FALSE(confirmationShown());
    // Were the presses from before the closing still counted, the window would open during these
    // three.
    pressDelete(3);
    EXPECT_FALSE(confirmationShown()) << "the count started again";
    pressDelete(1);
    EXPECT_TRUE(confirmationShown());
}

TEST_F(DeleteAllData, NotSignedInNothingIsDeleted) {
    pressDelete(4);
    ASSERT_TRUE(game.tap("DeleteAllConfirmBtn"));
    // Time passes before the checks so that a deletion arriving late would still be noticed.
    game.advance(0.5);
    EXPECT_EQ(game.saveFile().loadInt("coins"), 321);
    EXPECT_EQ(game.cloud().asked("remove"), 0);
}

TEST_F(DeleteAllData, SignedInEverythingGoesAndTheGameStartsAgain) {
    signIn();
    const std::string uid = game.cloud().currentUserId().value_or("");
    pressDelete(4);
    ASSERT_TRUE(game.tap("DeleteAllConfirmBtn"));
    game.advance(0.5);
    EXPECT_FALSE(game.saveFile().exists("coins"));
    EXPECT_FALSE(game.saveFile().exists("userId"));
    EXPECT_FALSE(game.preferences().hasKey("SignedIn"));
    EXPECT_EQ(game.cloud().asked("remove"), 1);
    EXPECT_NE(game.world().activeSceneName(), kHome) << "a first run follows";
}

TEST_F(DeleteAllData, AFailedRemovalDeletesNothingAndShowsTheFailure) {
    signIn();
    // Set after signing in and for "remove" alone, so the sign-in succeeds and the deletion fails.
    // The coins, the user id and the sign-in mark are what a successful removal clears; finding
    // them here shows that local data stays when the cloud could not remove its own.
    game.cloud().setFault("remove", platform::HeadlessCloud::Fault::Fail);
    pressDelete(4);
    ASSERT_TRUE(game.tap("DeleteAllConfirmBtn"));
    game.advance(0.5);
    EXPECT_EQ(game.saveFile().loadInt("coins"), 321);
    EXPECT_TRUE(game.saveFile().exists("userId"));
    EXPECT_EQ(game.preferences().getInt("SignedIn"), 1);
    EXPECT_EQ(game.text("deleteAllConfirmText"), "Something went wrong :(\nPlease try again *_*");
    EXPECT_EQ(game.world().activeSceneName(), kHome);
}

} // namespace
} // namespace paw::test
