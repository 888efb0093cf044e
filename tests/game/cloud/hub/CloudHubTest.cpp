/*
 * Follows the cloud hub from its creation through connection checks, focus changes, pauses and the
 * sign-in warning. A test boots the game with the cloud's check held back, answers it at a chosen
 * moment and measures everything after from there. The number of time asks stands for the
 * connection work, since that work sends one. Saved values, preferences and faults have to be in
 * place before the boot, as the hub reads them while it starts.
 */
#include "tests/game/core/flow/StartupFixture.hpp"

#include "game/cloud/CloudGet.hpp"
#include "game/cloud/hub/cloudAutoSignInListener.hpp"
#include "game/core/hub/ReturnInfoKeys.hpp"
#include "platform/device/HeadlessDeviceInfo.hpp"

#include <gtest/gtest.h>

namespace paw::test {
namespace {

using Reach = platform::InternetReachability;

constexpr const char* kTime = "call:getTime";
constexpr const char* kSponsorChecked = "checkedSponsorOnGameStart";

struct CloudHub : StartupFixture {
    // The cloud's check is answered at the start of the returned game time.
    double upAt(Status status = Status::Available) {
        // Boots without an answer to the check, so that answering it next marks the start of the
        // measured time.
        boot(std::nullopt);
        game.cloud().answerStartup(status);
        return now();
    }
    void online(bool on) { game.deviceInfo().setInternetReachability(on ? Reach::ViaLocalArea : Reach::NotReachable); }
    // Counts the asks that reached the cloud, so one that never left the device is not included.
    int timeAsks() { return game.cloud().asked(kTime); }
    // Advances to `seconds` after `start`.
    void until(double start, double seconds) { game.advance(start + seconds - now()); }
};

TEST_F(CloudHub, TheCheckSucceedingOpensTheSplashAtOnceAndAsksTheTimeOnce) {
    // A value other than 0, so that the online check's reset becomes visible.
    game.saveFile().saveInt(kSponsorChecked, 7);
    boot(std::nullopt);
    *CloudGet::walkHostsInvitors = {"host"};
    CloudGet::hasInviteForWalk = true;
    game.cloud().answerStartup(Status::Available);
    const double start = now();
    EXPECT_FALSE(CloudGet::cloudAppNull);
    EXPECT_EQ(timeAsks(), 1);
    // The online check runs half a second after the answer: nothing has changed at 0.45 s, and
    // everything is cleared by 0.55 s.
    until(start, 0.45);
    EXPECT_EQ(game.saveFile().loadInt(kSponsorChecked, -1), 7);
    EXPECT_EQ(CloudGet::walkHostsInvitors->size(), 1u);
    until(start, 0.55);
    EXPECT_EQ(game.saveFile().loadInt(kSponsorChecked, -1), 0);
    EXPECT_TRUE(CloudGet::walkHostsInvitors->empty()) << "the online check clears the walk lists";
    EXPECT_FALSE(CloudGet::hasInviteForWalk);
    runUntil([this] { return !loads.empty() && loads.back().first == sceneNames::SplashyFirstAsyncA; }, 2);
    // The delay counts from the cloud's answer, not from the boot.
    EXPECT_NEAR(lastLoadOf(sceneNames::SplashyFirstAsyncA) - start, GameManager::loadDelay, kSlack);
    EXPECT_EQ(timeAsks(), 1);
}

TEST_F(CloudHub, AFailedCheckLetsNoLaterRequestReachTheCloud) {
    upAt(Status::Unavailable);
    // Taken after the failed check, which may itself have been counted. From here on no further
    // request is allowed.
    const int before = game.cloud().askedInAll();
    game.advance(12);
    // Called directly, because the guard has to hold inside the requests themselves and not only
    // in the start-up path.
    CloudGet::instance->doStuffOnConnectionEstablished();
    CloudGet::instance->getCloudUnixTime();
    game.advance(1);
    EXPECT_TRUE(CloudGet::cloudAppNull);
    EXPECT_EQ(game.cloud().askedInAll(), before);
    EXPECT_EQ(loadsOf(sceneNames::SplashyFirstAsyncA), 1) << "through the first scene's safety timer";
}

// The device comes online some seconds after the start or after a focus gain; the probe that
// finds it is due later.
struct Probe {
    double onlineAt, probeAt;
};

struct OfflineAtTheCheck : CloudHub, ::testing::WithParamInterface<Probe> {};

// The online check at 0.5 s finds no network, so the probes fall at 1.5, 6.5 and 11.5 s. A device
// online at 1.6 s has just missed the first and waits until 6.5 s.
TEST_P(OfflineAtTheCheck, ItProbesAfterOneSecondThenEveryFiveAndWorksOnce) {
    online(false);
    const double start = upAt();
    until(start, GetParam().onlineAt);
    online(true);
    until(start, GetParam().probeAt - 0.05);
    EXPECT_EQ(timeAsks(), 0) << "offline, the start's own ask never left";
    until(start, GetParam().probeAt + 0.1);
    EXPECT_EQ(timeAsks(), 1) << "the connection work";
    // Long enough for two more probes at five-second steps, had the probing not stopped after its
    // success.
    game.advance(12);
    EXPECT_EQ(timeAsks(), 1) << "once";
}

INSTANTIATE_TEST_SUITE_P(Probes, OfflineAtTheCheck,
                         ::testing::Values(Probe{1.4, 1.5}, Probe{1.6, 6.5}, Probe{7.0, 11.5}),
                         [](const auto& info) { return "OnlineAt" + std::to_string(int(info.param.onlineAt * 10)); });

struct FocusRegained : CloudHub, ::testing::WithParamInterface<Probe> {};

TEST_P(FocusRegained, AfterAnOfflineFocusLossItProbesAfterAFifthThenEveryFour) {
    upAt();
    // Lets the ordinary start finish first, so that its one ask is in the count before the focus
    // is lost.
    game.advance(1);
    ASSERT_EQ(timeAsks(), 1);
    // Offline before the focus goes: the state at the moment of the loss decides whether the
    // return starts probing.
    online(false);
    world().setFocused(false);
    game.advance(1);
    world().setFocused(true);
    const double gained = now();
    until(gained, GetParam().onlineAt);
    online(true);
    // The probes fall at 0.2 s and 4.2 s after the return. Online at 0.3 s has missed the first
    // and gets the second.
    until(gained, GetParam().probeAt - 0.05);
    EXPECT_EQ(timeAsks(), 1);
    until(gained, GetParam().probeAt + 0.1);
    EXPECT_EQ(timeAsks(), 2);
    game.advance(9);
    EXPECT_EQ(timeAsks(), 2);
}

INSTANTIATE_TEST_SUITE_P(Probes, FocusRegained, ::testing::Values(Probe{0.1, 0.2}, Probe{0.3, 4.2}),
                         [](const auto& info) { return "OnlineAt" + std::to_string(int(info.param.onlineAt * 10)); });

TEST_F(CloudHub, AFocusLostOnlineStartsNoProbing) {
    upAt();
    game.advance(1);
    world().setFocused(false);
    // The network goes only after the focus is lost, so although the device is offline when the
    // focus returns, no probing follows.
    online(false);
    world().setFocused(true);
    online(true);
    game.advance(10);
    EXPECT_EQ(timeAsks(), 1);
}

TEST_F(CloudHub, TwoPausesClearThePauseMarkTwoSecondsAfterTheLastResume) {
    upAt();
    CloudGet& hub = *CloudGet::instance;
    // A paused game's clock stands still: each pause ends at the moment it began.
    const double start = now();
    game.pause();
    EXPECT_TRUE(hub.listenerPauseServerCloud);
    game.resume();
    until(start, 1.5);
    // The second resume falls at 1.5 s, which moves the clearing from 2 s to 3.5 s. The checks at
    // 3.4 s and 3.6 s stand on either side of it.
    game.pause();
    game.resume();
    until(start, 3.4);
    EXPECT_TRUE(hub.listenerPauseServerCloud) << "2 s after the first resume, not the last";
    until(start, 3.6);
    EXPECT_FALSE(hub.listenerPauseServerCloud);
}

TEST_F(CloudHub, LowMemoryAsksTheEngineToDropUnusedAssets) {
    upAt();
    int unloads = 0;
    // Replaces the engine's unloading with a counter, so that one signal can be matched to one
    // request.
    world().setAssetUnloader([&] { ++unloads; });
    world().lowMemory.emit();
    EXPECT_EQ(unloads, 1);
}

TEST_F(CloudHub, TheSavedFriendsAndGiftsAreTheHubsAtCreation) {
    platform::SaveFile::StringStringMap friends;
    friends.insert_or_assign("f1", "Ann");
    platform::SaveFile::StringIntArrayMap gifts;
    gifts.insert_or_assign("g=f1", std::vector<int>{12, 1});
    // Written before the boot, since the hub loads both maps when it is created and not again for
    // this test.
    game.saveFile().saveStringStringMap("friendSocialIdDict", friends);
    game.saveFile().saveStringIntArrayMap("giftsRetrieve", gifts);
    upAt();
    ASSERT_TRUE(CloudGet::instance->friendsDict);
    EXPECT_EQ(CloudGet::instance->friendsDict->size(), 1u);
    ASSERT_TRUE(*CloudGet::giftsRetrieve);
    EXPECT_EQ((*CloudGet::giftsRetrieve)->size(), 1u);
}

TEST_F(CloudHub, WithNothingSavedTheFriendsAndGiftsAreEmptyMaps) {
    // An empty friends map is saved and the gifts are not saved at all. Both must come out as a
    // map without entries, not as no map.
    game.saveFile().saveStringStringMap("friendSocialIdDict", {});
    upAt();
    ASSERT_TRUE(CloudGet::instance->friendsDict);
    EXPECT_TRUE(CloudGet::instance->friendsDict->empty());
    ASSERT_TRUE(*CloudGet::giftsRetrieve);
    EXPECT_TRUE((*CloudGet::giftsRetrieve)->empty());
}

// A returning player in the home: who signed in, whether the cloud refuses the silent sign-in, a
// flower harvested.
struct Warning {
    const char* name;
    int signedIn;
    bool cloudRefuses;
    bool harvested;
    bool shown;
};

struct SignInWarning : CloudHub, ::testing::WithParamInterface<Warning> {};

TEST_P(SignInWarning, ShowsOnceToAPlayerWhoHarvestedAndIsNotSignedIn) {
    const Warning& w = GetParam();
    // The preference says that the player signed in before; whether the silent sign-in then works
    // is a separate condition.
    game.preferences().setInt(CloudGet::signedInPreference, w.signedIn);
    if (w.harvested) game.saveFile().saveInt(keys::firstHarvest, 1);
    if (w.cloudRefuses)
        game.cloud().setFault("signInWithAuthCode", platform::HeadlessCloud::Fault::Fail);
    reachHome();
    auto* listener = world().findObjectOfType<cloudAutoSignInListener>();
    ASSERT_NE(listener, nullptr);
    ASSERT_TRUE(listener->warningNotSignedIn);
    engine::GameObject& warning = *listener->warningNotSignedIn;
    // The warning needs a moment to appear, and the same wait gives a wrong one the chance to
    // show.
    game.advance(0.5);
    EXPECT_EQ(warning.activeSelf(), w.shown);
    if (!w.shown) return;
    ASSERT_TRUE(game.tap("Canvas/warningNotSignedIn_NOFF/closeBtn"));
    // Four times the wait above, so a warning that came back would be seen.
    game.advance(2);
    EXPECT_FALSE(warning.activeSelf()) << "once";
}

// The last two cases each change one thing against the first, no harvest or a sign-in that works,
// and each hides the warning. A refused silent sign-in counts as not signed in, despite the
// preference.
INSTANTIATE_TEST_SUITE_P(Players, SignInWarning,
                         ::testing::Values(Warning{"NeverSignedIn", 0, false, true, true},
                                           Warning{"SilentSignInFailed", 1, true, true, true},
                                           Warning{"NoFlowerYet", 0, false, false, false},
                                           Warning{"SignedIn", 1, false, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace paw::test
