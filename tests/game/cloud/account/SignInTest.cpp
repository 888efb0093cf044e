/*
 * Follows the sign-in paths of the hub from the request to the outcome codes and the data they
 * leave behind. The saved userId binds the folder to one account, and the "restored" flag decides
 * whether an existing account's cloud copy replaces the local save. Outcomes are read from the
 * static signInSucces and restoreSuccess, which the fixture sets to 0 first. Local coins of 500
 * against 900 in the cloud show which side won.
 */
#include "tests/game/cloud/account/AccountFixture.hpp"

#include "game/core/hub/ReturnInfoKeys.hpp"
#include "platform/device/HeadlessDeviceInfo.hpp"

#include <functional>

namespace paw::test {
namespace {

using Fault = platform::HeadlessCloud::Fault;

// With no cloud copy written beforehand, the sign-in takes the new account's path: it writes the
// name to the cloud, then binds the save and sets the preference.
TEST_F(AccountFixture, ANewAccountGetsItsNameWrittenAndIsBound) {
    signInFromButton();
    EXPECT_EQ(CloudGet::signInSucces, 1);
    EXPECT_EQ(node("GeneralData/name").rawJson(), "\"" + game.cloud().gameService().playerName() + "\"");
    EXPECT_EQ(save().loadInt("NewUser"), 1);
    EXPECT_EQ(save().loadInt("userMade"), 1);
    EXPECT_EQ(save().loadString("userId"), uid);
    EXPECT_EQ(save().loadString("playerName"), game.cloud().gameService().playerName());
    EXPECT_EQ(prefs().getInt("SignedIn"), 1);
    EXPECT_EQ(hub().getPlayerName(), game.cloud().gameService().playerName());
    EXPECT_TRUE(hub().isSignedIn());
    EXPECT_EQ(CloudGet::restoreSuccess, 0) << "a new account restores nothing at once";

    // "restored" is still unset: the next silent sign-in restores the copy, which holds no progress.
    hub().silentLoginAndSaveProgressToServerTask();
    settle();
    // This code is an intermediate one: three seconds later it has become 33, so it has to be
    // checked before the clock moves on. The local 500 coins survive, as there was nothing to put
    // in their place.
    EXPECT_EQ(CloudGet::restoreSuccess, 11) << "no lists to restore";
    EXPECT_EQ(save().loadInt("coins"), kLocalCoins);
    game.advance(3);
    EXPECT_EQ(CloudGet::restoreSuccess, 33);
}

TEST_F(AccountFixture, AnExistingAccountNeverRestoredHereRestoresItsCopy) {
    cloudCopyWithCoins();
    hub().callToSignInGameService();
    // The press merely starts the work, and the restore begins once the answers arrive in
    // settle().
    EXPECT_EQ(CloudGet::restoreSuccess, 0);
    settle();
    EXPECT_EQ(save().loadInt("NewUser"), 0);
    EXPECT_EQ(save().loadString("userId"), uid);
    EXPECT_EQ(save().loadInt("userMade"), 1);
    // A copy with its lists passes through 44 where the empty one gave 11, and both end in 33
    // after three more seconds.
    EXPECT_EQ(CloudGet::restoreSuccess, 44);
    EXPECT_EQ(save().loadInt("coins"), kCloudCoins);
    EXPECT_EQ(CloudGet::signInSucces, 0) << "the restore owns the outcome";
    game.advance(3);
    EXPECT_EQ(CloudGet::restoreSuccess, 33);
}

TEST_F(AccountFixture, AnExistingAccountAlreadyRestoredIsBoundWithoutARestore) {
    cloudCopyWithCoins();
    // This flag is the one difference from the test before, and it keeps the local 500 coins from
    // being replaced by the cloud's 900.
    save().saveInt("restored", 1);
    signInFromButton();
    EXPECT_EQ(CloudGet::signInSucces, 1);
    EXPECT_EQ(prefs().getInt("SignedIn"), 1);
    EXPECT_EQ(save().loadString("userId"), uid);
    EXPECT_EQ(CloudGet::restoreSuccess, 0);
    EXPECT_EQ(save().loadInt("coins"), kLocalCoins);
}

// One way to start a sign-in; the name becomes the suffix of the generated test's name, so it has
// to be a valid identifier part.
struct SignInPath {
    const char* name;
    std::function<void(CloudGet&)> start;
};

struct AnotherAccountBound : AccountFixture, ::testing::WithParamInterface<SignInPath> {};

// A save bound to another userId must stop every listed path before it restores or uploads, or one
// player's progress would mix with another's.
TEST_P(AnotherAccountBound, SignsOutWithElevenAndRestoresNothing) {
    cloudCopyWithCoins();
    bindTo("someone-else");
    prefs().setInt("SignedIn", 1);
    // Counted after the cloud copy has been written, so the set-up's own requests don't matter.
    const int uploads = game.cloud().asked("writeRaw");
    GetParam().start(hub());
    game.advance(4);
    EXPECT_EQ(CloudGet::signInSucces, 11);
    EXPECT_EQ(prefs().getInt("SignedIn"), 0);
    EXPECT_FALSE(anyoneSignedIn()) << "both services are signed out";
    EXPECT_EQ(CloudGet::restoreSuccess, 0);
    EXPECT_EQ(save().loadInt("coins"), kLocalCoins);
    EXPECT_EQ(save().loadString("userId"), "someone-else");
    EXPECT_EQ(game.cloud().asked("writeRaw"), uploads) << "nothing is uploaded";
    // A sign-out the player asks for later in the run says the same.
    hub().callToSignOutGameService();
    // An ordinary sign-out gives 3, as ASignOutThePlayerAsksForSaysThreeAndKeepsTheBinding shows,
    // but an 11 already set is kept.
    EXPECT_EQ(CloudGet::signInSucces, 11);
}

INSTANTIATE_TEST_SUITE_P(
    EveryPath, AnotherAccountBound,
    ::testing::Values(SignInPath{"FromTheButton", [](CloudGet& h) { h.callToSignInGameService(); }},
                      SignInPath{"AtStartUp", [](CloudGet& h) { h.silentSignInAtStart(); }},
                      SignInPath{"WithSave", [](CloudGet& h) { h.silentLoginAndSaveProgressToServerTask(); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AccountFixture, ASignOutThePlayerAsksForSaysThreeAndKeepsTheBinding) {
    save().saveInt("restored", 1);
    signInFromButton();
    ASSERT_EQ(CloudGet::signInSucces, 1);
    hub().callToSignOutGameService();
    EXPECT_EQ(CloudGet::signInSucces, 3);
    EXPECT_FALSE(anyoneSignedIn());
    EXPECT_FALSE(hub().isSignedIn());
    EXPECT_EQ(save().loadString("userId"), uid);
    EXPECT_EQ(prefs().getInt("SignedIn"), 1) << "the sign-out itself leaves the preference";
}

// A cloud operation that is made to fail, and the value the SignedIn preference should have
// afterwards.
struct FailedStep {
    const char* operation;
    int signedIn;
};

struct AFailedStep : AccountFixture, ::testing::WithParamInterface<FailedStep> {};

// The preference starts at 1, so the parameter tells a kept value from a cleared one. A failure
// while signing in leaves it at 1, and a failure in the later read or write of the record sets it
// to 0. In each case userId and userMade stay unset, so the folder can still be bound later.
TEST_P(AFailedStep, GivesTwoAndBindsNothing) {
    prefs().setInt("SignedIn", 1);
    game.cloud().setFault(GetParam().operation, Fault::Fail);
    signInFromButton();
    EXPECT_EQ(CloudGet::signInSucces, 2);
    EXPECT_EQ(prefs().getInt("SignedIn"), GetParam().signedIn);
    EXPECT_FALSE(save().exists("userId"));
    EXPECT_FALSE(save().exists("userMade"));
}

INSTANTIATE_TEST_SUITE_P(Steps, AFailedStep,
                         ::testing::Values(FailedStep{"authenticate", 1}, FailedStep{"signInWithAuthCode", 1},
                                           FailedStep{"read", 0}, FailedStep{"write", 0}),
                         [](const auto& info) { return std::string(info.param.operation); });

TEST_F(AccountFixture, ANewRecordThatFailsMarksTheError) {
    // Here the write is cancelled and not failed, and it must still count as an error.
    game.cloud().setFault("write", Fault::Cancel);
    signInFromButton();
    EXPECT_TRUE(CloudGet::userDataGeneratedError);
    EXPECT_FALSE(CloudGet::userDataGenerated);
}

TEST_F(AccountFixture, AStartOfflineWritesNothingAndSetsNoCode) {
    bindTo(uid);
    prefs().setInt("SignedIn", 1);
    // Both services are signed out as well, so the start can't rely on a session left over from
    // the set-up.
    game.cloud().signOut();
    game.cloud().gameService().signOut();
    game.deviceInfo().setInternetReachability(platform::InternetReachability::NotReachable);
    // The hub's own start-up writes come first.
    game.advance(2);
    const auto keysBefore = save().keys();
    hub().silentSignInAtStart();
    game.advance(4);
    EXPECT_EQ(CloudGet::signInSucces, 0);
    EXPECT_EQ(prefs().getInt("SignedIn"), 1);
    EXPECT_EQ(save().keys(), keysBefore);
    EXPECT_EQ(CloudGet::restoreSuccess, 0);
}

TEST_F(AccountFixture, TheStartUpSignInOfTheBoundAccountUploadsWhenTheThrottleLetsIt) {
    bindTo(uid);
    save().saveInt("restored", 1);
    // The 650 differs from both the fixture's 500 and the cloud copy's 900, so finding it in the
    // node proves an upload from this save.
    save().saveInt("coins", 650);
    hub().silentSignInAtStart();
    settle();
    EXPECT_EQ(CloudGet::yourId.get(), uid);
    EXPECT_EQ(prefs().getInt("SignedIn"), 1);
    EXPECT_EQ(node("SaveData/coins").rawJson(), "650");
    EXPECT_EQ(save().loadString("playerName"), game.cloud().gameService().playerName());
}

TEST_F(AccountFixture, TheSignInWithSaveUploadsWhateverTheThrottleSays) {
    bindTo(uid);
    save().saveInt("restored", 1);
    // With coinsServer equal to the local coins, both 500, the throttle sees nothing worth saving.
    // The assertion below confirms that, so the upload can't be owed to the throttle.
    prefs().setInt("coinsServer", kLocalCoins);
    ASSERT_FALSE(hub().checkShouldSaveToServer());
    hub().silentLoginAndSaveProgressToServerTask();
    settle();
    EXPECT_EQ(node("SaveData/coins").rawJson(), std::to_string(kLocalCoins));
    EXPECT_EQ(CloudGet::restoreSuccess, 0);
}

TEST_F(AccountFixture, TheSignInWithSaveWaitsForAnEarlierCloudSignIn) {
    bindTo(uid);
    save().saveInt("restored", 1);
    // Leaves the game service signed in and drops the cloud session alone. The call then neither
    // authenticates again nor writes a node.
    game.cloud().signOut();
    const int asked = game.cloud().asked("authenticate");
    hub().silentLoginAndSaveProgressToServerTask();
    settle();
    EXPECT_EQ(game.cloud().asked("authenticate"), asked);
    EXPECT_FALSE(node("SaveData").exists());
}

// An empty fault lets the anonymous sign-in succeed, which gives 27; failure and cancellation
// share 28.
struct AnonymousCase {
    const char* name;
    std::optional<Fault> fault;
    int code;
};

struct AnonymousSignIn : AccountFixture, ::testing::WithParamInterface<AnonymousCase> {};

// Even a successful anonymous sign-in must leave userId unset, since a bound id would make a later
// sign-in with a real account look like another player's.
TEST_P(AnonymousSignIn, EndsInItsOwnCodeAndBindsNothing) {
    game.cloud().setFault("signInAnonymously", GetParam().fault);
    hub().signInAnonymously();
    settle();
    EXPECT_EQ(CloudGet::signInSucces, GetParam().code);
    EXPECT_FALSE(save().exists("userId"));
}

INSTANTIATE_TEST_SUITE_P(Outcomes, AnonymousSignIn,
                         ::testing::Values(AnonymousCase{"Done", std::nullopt, 27},
                                           AnonymousCase{"Failed", Fault::Fail, 28},
                                           AnonymousCase{"Cancelled", Fault::Cancel, 28}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace paw::test
