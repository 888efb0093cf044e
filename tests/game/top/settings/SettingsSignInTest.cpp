/*
 * Presses the sign-in button of the settings window and checks what each outcome leaves in the
 * window, the save file and the preferences. SetUp answers the cloud's startup and opens the
 * window. A test then adds a cloud copy, a bound account or a lost connection, presses, and lets
 * game time run before it looks. Outcomes show in shared codes of CloudGet: signInSucces is 1 for
 * a new account, 11 when another account is bound and 3 after a sign-out.
 */
#include "tests/game/top/settings/SettingsFixture.hpp"
#include "tests/game/cloud/account/CloudCopy.hpp"

#include "game/cloud/CloudGet.hpp"
#include "game/cloud/screens/signInLogicSettings.hpp"
#include "platform/cloud/GameService.hpp"
#include "platform/device/HeadlessDeviceInfo.hpp"
#include "platform/save/SaveFile.hpp"

namespace paw::test {
namespace {

constexpr const char* kWaiting = "pleaseWaitLoading_NOFF";

struct SettingsSignIn : SettingsFixture {
    void SetUp() override {
        SettingsFixture::SetUp();
        game.cloud().answerStartup(platform::Cloud::Status::Available);
        // A local amount unlike the 777 of the cloud copy, so a restored save can be told from one
        // left alone.
        game.saveFile().saveInt("coins", 100);
        open();
    }
    std::string playerName() { return game.cloud().gameService().playerName(); }
    void cloudCopy(int coins) { writeCloudCopy(game, coins); }
    void press() { ASSERT_TRUE(game.tap("SignInBtn")); }
};

TEST_F(SettingsSignIn, ANewAccountShowsTheWaitThenSuccessAndTheName) {
    EXPECT_EQ(game.text("signedInAsText"), signInLogicSettings::signedOutLabel);
    press();
    ASSERT_NE(game.find(kWaiting), nullptr);
    EXPECT_EQ(game.text("transText"), "Please wait!\nLoading Sign in process!");
    game.advance(0.5);
    EXPECT_EQ(CloudGet::signInSucces, 1);
    EXPECT_EQ(game.text("transText"), "Successful :)");
    EXPECT_EQ(game.text("signedInAsText"), playerName());
    EXPECT_EQ(game.text("signInText"), "Sign out");
}

TEST_F(SettingsSignIn, ARestoredCopyReloadsTheSceneWithTheCloudsCoins) {
    cloudCopy(777);
    press();
    game.advance(0.5);
    EXPECT_EQ(CloudGet::restoreSuccess, 44);
    EXPECT_EQ(game.saveFile().loadInt("coins"), 777);
    // The cloud's coins are already saved here while the old scene still stands; the reload falls
    // within the next 3.1 seconds.
    ASSERT_NE(game.find("SettingsPanel_NOFF"), nullptr);
    game.advance(3.1);
    EXPECT_EQ(CloudGet::restoreSuccess, 0) << "the settings took the finish";
    EXPECT_EQ(game.saveFile().loadInt("restored"), 1);
    EXPECT_EQ(game.preferences().getInt("SignedIn"), 1);
    EXPECT_EQ(game.find("SettingsPanel_NOFF"), nullptr) << "the scene was loaded again";
}

TEST_F(SettingsSignIn, AnotherAccountBoundKeepsTheWarningNamingTheBoundPlayer) {
    game.saveFile().saveString("userId", "someone-else");
    game.saveFile().saveString("playerName", "Ann");
    cloudCopy(777);
    press();
    game.advance(2);
    EXPECT_EQ(CloudGet::signInSucces, 11);
    // With position 0, rfind can match only at the start, so this checks the prefix and leaves the
    // rest of the text open.
    EXPECT_EQ(game.text("transText").rfind("Please sign in with your Ann profile\n", 0), 0u) << game.text("transText");
    EXPECT_EQ(game.text("signedInAsText"), signInLogicSettings::signedOutLabel);
    EXPECT_EQ(game.text("signInText"), "Sign in");
    EXPECT_EQ(game.saveFile().loadInt("coins"), 100);
}

TEST_F(SettingsSignIn, ASignedInPlayerSignsOut) {
    press();
    game.advance(0.5);
    ASSERT_TRUE(game.tap("ClosePleaseWaitBtn"));
    // The button reads "Sign out" by now, so the same press takes the other path.
    press();
    game.advance(1.5);
    EXPECT_EQ(CloudGet::signInSucces, 3);
    EXPECT_EQ(game.text("signedInAsText"), signInLogicSettings::signedOutLabel);
    EXPECT_EQ(game.text("signInText"), "Sign in");
}

TEST_F(SettingsSignIn, OfflineAPressStartsNothing) {
    game.deviceInfo().setInternetReachability(platform::InternetReachability::NotReachable);
    // Taken before the press, so calls made earlier do not count against it.
    const int asked = game.cloud().asked("authenticate");
    press();
    game.advance(0.5);
    EXPECT_EQ(game.cloud().asked("authenticate"), asked);
    EXPECT_EQ(game.find(kWaiting), nullptr);
}

} // namespace
} // namespace paw::test
