/*
 * Drives the sign-in window through a headless cloud: signing in and out, another account's
 * warning, failure, restore, being offline, and two notices. A press on the button starts the
 * cloud call, its outcome arrives as a number in the static CloudGet::signInSucces, and the window
 * turns that number into texts and closes itself after a success. Tests must therefore advance the
 * game's time between a press and its checks. Settings such as the saved user or the number of
 * windows have to be in place before build(), which loads the scene, answers the cloud's start-up
 * and opens the windows.
 */
#include "tests/game/cloud/account/CloudCopy.hpp"
#include "tests/game/core/effects/EffectsFixture.hpp"

#include "engine/ui/Text.hpp"
#include "game/cloud/CloudGet.hpp"
#include "game/cloud/screens/SignInGeneral.hpp"
#include "game/cloud/screens/gameServiceDisabled.hpp"
#include "game/cloud/screens/signInLogicStart.hpp"
#include "game/cloud/screens/somethingWentWrongCall.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "platform/cloud/GameService.hpp"
#include "platform/cloud/HeadlessCloud.hpp"
#include "platform/device/HeadlessDeviceInfo.hpp"
#include "platform/save/PreferenceStore.hpp"
#include "platform/save/SaveFile.hpp"
#include "scenes/common/SignInWindows.hpp"
#include "scenes/common/UiParts.hpp"
#include "scenes/home/MainActivity.hpp"

namespace paw::test {
namespace {

constexpr std::string_view kWindow = "SignInWindow_NOFF";
constexpr std::string_view kWaiting = "SignInWindow_NOFF/pleaseWaitLoading_NOFF";

// A scene holding the sign-in window and the no-internet notice, the cloud up, the window open.
struct SignInWindow : EffectsFixture {
    static constexpr std::string_view kScene = "SignInScene";
    // Read by build(), so a test that wants two windows sets it first.
    int windows = 1;
    // Not owned: the windows belong to the loaded scene, so these pointers must not be used after
    // a test makes the scene load again.
    std::vector<SignInGeneral*> generals;

    void SetUp() override {
        EffectsFixture::SetUp();
        game.saveFile().saveInt("coins", 100);
        // These two are static and outlive a test; an outcome left by one test would otherwise be
        // handled by the next test's window.
        CloudGet::signInSucces = 0;
        CloudGet::restoreSuccess = 0;
    }
    void build() {
        loadScene(kScene, [this](engine::World& w) {
            engine::GameObject& canvas = scenes::ui::canvas(w, "Canvas", 0);
            engine::GameObject& holder = w.createUIObject("noInternetFind", &canvas.transform());
            scenes::home::noInternetNotice(w, holder.transform());
            for (int i = 0; i < windows; ++i)
                generals.push_back(&scenes::ui::signInWindow(
                    w, scenes::ui::canvas(w, "CanvasSignIn" + std::to_string(i), 21).transform()));
        });
        // Answered once the scene is on, so the splash does not replace it.
        game.cloud().answerStartup(platform::Cloud::Status::Available);
        // Opened only after the start-up answer, then given one frame so that the texts are filled
        // before a test reads them.
        for (SignInGeneral* window : generals)
            window->gameObject().setActive(true);
        game.frame();
    }
    std::string caption() { return generals.front()->signInBtn->text(); }
    // ASSERT_TRUE leaves only this helper when the tap fails; the calling test runs on and fails
    // at its later checks.
    void press() { ASSERT_TRUE(game.tap("SignInFindSingInBtn")); }
    // find() returns null for an inactive object as well as for a missing one, so this tells
    // whether something is on screen, not whether it exists.
    bool shown(std::string_view name) { return game.find(name) != nullptr; }
    std::string playerName() { return game.cloud().gameService().playerName(); }
};

TEST_F(SignInWindow, ANewAccountShowsSuccessAndTheNameThenTheWindowCloses) {
    build();
    EXPECT_EQ(game.text("signedInAsText"), SignInScreen::signedOutLabel);
    EXPECT_EQ(caption(), "Sign in");
    press();
    EXPECT_EQ(game.text("transText"), "Please wait!\nLoading Sign in process!");
    game.advance(0.5);
    EXPECT_EQ(CloudGet::signInSucces, 1);
    EXPECT_EQ(game.text("transText"), "Successful :)");
    EXPECT_EQ(game.text("signedInAsText"), playerName());
    EXPECT_EQ(caption(), "Sign out");
    // Together with the half second above this is two seconds after the press, which covers both
    // the cloud's answer and the second the success stays up.
    game.advance(1.5);
    EXPECT_FALSE(shown(kWindow)) << "a second after the success the window goes";
}

// The outcome is one shared number, so the first window to handle it must not use it up before the
// second has seen it.
TEST_F(SignInWindow, TwoWindowsInOneSceneBothShowTheSameSuccess) {
    windows = 2;
    build();
    press();
    game.advance(0.5);
    for (SignInGeneral* window : generals)
        EXPECT_EQ(window->pleaseWaitLoading->transText->text(), "Successful :)");
}

TEST_F(SignInWindow, AnotherAccountOpensTheWarningAndTheWindowStays) {
    // The save already belongs to another user than the one about to sign in, and the name saved
    // with it is the one the warning must mention.
    game.saveFile().saveString("userId", "someone-else");
    game.saveFile().saveString("playerName", "Ann");
    build();
    writeCloudCopy(game, 777);
    press();
    // As long as a successful sign-in needs to close the window, so the window still being open
    // below means that the warning kept it.
    game.advance(2);
    EXPECT_EQ(CloudGet::signInSucces, 11);
    ASSERT_TRUE(shown("sameIdWarning_NOFF"));
    // rfind with position 0 matches only at the start of the text, so this is a check of the
    // prefix; the rest of the warning is left open.
    EXPECT_EQ(game.text("sameIdWarningText").rfind("Please sign in with your Ann profile\n", 0), 0u)
        << game.text("sameIdWarningText");
    EXPECT_EQ(game.text("transText"), game.text("sameIdWarningText")) << "no success replaces the warning";
    EXPECT_TRUE(shown(kWindow));
    EXPECT_EQ(game.text("signedInAsText"), SignInScreen::signedOutLabel);
    // The 100 from SetUp stays: the cloud copy written above is not taken over while the accounts
    // differ.
    EXPECT_EQ(game.saveFile().loadInt("coins"), 100);
}

// Opened again after its outcome with the waiting window closed, the window shows that outcome no more.
TEST_F(SignInWindow, ASignedInPlayerReopensTheWindowAndSignsOut) {
    build();
    press();
    game.advance(0.5);
    ASSERT_TRUE(game.tap("ClosePleaseWaitBtn"));
    game.advance(2);
    ASSERT_FALSE(shown(kWindow));
    ReturnInfo::Instance()->notSignedInShow();
    // Long enough for an old success to be shown and to close the window again, which is what must
    // not happen here.
    game.advance(2);
    ASSERT_TRUE(shown(kWindow)) << "the last outcome is not shown again";
    EXPECT_EQ(caption(), "Sign out");
    press();
    game.advance(0.5);
    // The same button gives 3 for signing out where it gave 1 for signing in; both are shown as a
    // success and close the window.
    EXPECT_EQ(CloudGet::signInSucces, 3);
    EXPECT_FALSE(game.cloud().gameService().isAuthenticated());
    EXPECT_EQ(game.text("transText"), "Successful :)");
    game.advance(1.5);
    EXPECT_FALSE(shown(kWindow));
}

// The general window clears a failure 4 (the settings' button leaves it).
TEST_F(SignInWindow, AFailureShowsTheFailureTextAndIsCleared) {
    build();
    press();
    // Put in by hand before any time passes for the cloud to answer the press, so the next frame
    // handles this failure and not the real outcome.
    CloudGet::signInSucces = 4;
    game.frame();
    EXPECT_EQ(game.text("transText"), "Something went wrong :(\nPlease try again *_*");
    EXPECT_EQ(CloudGet::signInSucces, 0);
}

TEST_F(SignInWindow, AFinishedRestoreSavesTheListsAndReloadsTheScene) {
    build();
    // A friend reward still waiting in the save, which the finished restore must set back to 0.
    game.saveFile().saveInt("friendsMeterFriendsReward", 3);
    // A marker: the scene's builder does not make this object, so it disappears exactly when the
    // scene is loaded again.
    game.world().createObject("madeAfterTheLoad");
    CloudGet::restoreSuccess = 33;
    game.frame();
    EXPECT_EQ(CloudGet::restoreSuccess, 0);
    EXPECT_EQ(game.saveFile().loadInt("restored"), 1);
    EXPECT_EQ(game.preferences().getInt("SignedIn"), 1);
    EXPECT_EQ(game.saveFile().loadInt("friendsMeterFriendsReward"), 0);
    // The reload is delayed: the marker is still there after 0.4 seconds and gone after 0.9.
    game.advance(0.4);
    EXPECT_TRUE(shown("madeAfterTheLoad"));
    game.advance(0.5);
    EXPECT_FALSE(shown("madeAfterTheLoad")) << "the scene was loaded again";
}

TEST_F(SignInWindow, OfflineThePressShowsTheNoInternetNoticeAndStartsNothing) {
    build();
    game.deviceInfo().setInternetReachability(platform::InternetReachability::NotReachable);
    // Counted before the press and compared afterwards, because the start-up may have asked for
    // authentication already.
    const int asked = game.cloud().asked("authenticate");
    press();
    game.advance(0.5);
    EXPECT_TRUE(shown("noInternet_NOFF"));
    EXPECT_FALSE(shown(kWaiting));
    EXPECT_EQ(game.cloud().asked("authenticate"), asked);
}

// The scene manager's not-signed-in sign: the window online, the no-internet notice offline.
TEST_F(SignInWindow, TheSignOpensTheWindowOnlineAndTheNoticeOffline) {
    struct Case {
        platform::InternetReachability reach;
        std::string_view opens, stays;
    };
    const Case cases[] = {
        {platform::InternetReachability::ViaLocalArea, kWindow, "noInternet_NOFF"},
        {platform::InternetReachability::NotReachable, "noInternet_NOFF", kWindow},
    };
    build();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.opens);
        for (std::string_view name : {kWindow, std::string_view("noInternet_NOFF")})
            if (engine::GameObject* o = game.find(name)) o->setActive(false);
        game.deviceInfo().setInternetReachability(c.reach);
        // A leftover outcome; the sign must reset it to 0 whether or not the device is online.
        CloudGet::signInSucces = 3;
        game.world().createObject("sign").addComponent<signInLogicStart>().callSignInOnClick();
        game.frame();
        EXPECT_EQ(CloudGet::signInSucces, 0);
        EXPECT_TRUE(shown(c.opens));
        EXPECT_FALSE(shown(c.stays));
    }
}

// The notice's texts come at its first showing; its button opens the how-to video, its close hides it.
TEST_F(SignInWindow, TheGameServiceNoticeAsksToSwitchItOnAndLinksTheVideo) {
    build();
    engine::GameObject& back = game.world().createObject("back");
    back.setActive(false);
    engine::GameObject& window = game.world().createUIObject("notice");
    // Kept inactive while its fields are set: the texts are written at the first showing, which
    // needs the three pointers in place.
    window.setActive(false);
    auto& notice = window.addComponent<gameServiceDisabled>();
    notice.backObj = &back;
    notice.mainText = &game.world().createUIObject("main", &window.transform()).addComponent<engine::Text>();
    notice.secondText =
        &game.world().createUIObject("title", &window.transform()).addComponent<engine::Text>();
    window.setActive(true);
    game.frame();
    EXPECT_TRUE(back.activeSelf());
    EXPECT_EQ(notice.secondText->text(), "Please Enable Game Center :(");
    EXPECT_EQ(notice.mainText->text().rfind("Please enable Game Center", 0), 0u) << notice.mainText->text();
    notice.openUrlToVideo();
    ASSERT_EQ(game.deviceInfo().openedLinks().size(), 1u);
    EXPECT_NE(game.deviceInfo().openedLinks().front().find("video"), std::string::npos);
    notice.callOnCloseInfo();
    EXPECT_FALSE(window.activeSelf());
}

} // namespace
} // namespace paw::test
