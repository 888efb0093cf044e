/*
 * Runs the game from its first scene through the splash to the home and checks when each milestone
 * comes, measured in game time. Preferences, video behaviour and the cloud's answer are set before
 * or around boot(), then runUntil() steps frames and returns the time at which a condition first
 * holds. Differences between such times are compared with the expected delays, within kSlack of
 * frame rounding. The load log that StartupFixture keeps gives the exact time and number of scene
 * loads. The suites cover a known player, a new one, a video that does not prepare, and cloud
 * answers that fail or come late.
 */
#include "tests/game/core/flow/StartupFixture.hpp"

#include "engine/ui/Text.hpp"
#include "game/cloud/CloudGet.hpp"
#include "game/top/flow/LoadingSplashSceneFirst.hpp"
#include "game/texts/LanguageChangeClass.hpp"
#include "game/texts/LanguageClassExtra.hpp"
#include "platform/ads/AdService.hpp"
#include "platform/save/PreferenceStore.hpp"
#include "platform/video/VideoPlayer.hpp"

namespace paw::test {
namespace {

using platform::AdContentRating;
using Status = platform::Cloud::Status;

// Ages 17 and 18 are neighbours on purpose: together they pin the step from T to MA to the
// eighteenth birthday.
struct AgeRating {
    int age;
    AdContentRating rating;
};

struct ReturningPlayer : StartupFixture, ::testing::WithParamInterface<AgeRating> {};

TEST_P(ReturningPlayer, ReachesTheHomeSevenSecondsAfterTheFirstVideoFrameRatedByAge) {
    game.setReturningPlayer(GetParam().age);
    game.welcomeAtHome = std::nullopt;
    boot();
    EXPECT_TRUE(overlay().activeSelf()) << "the first scene starts under the overlay";
    const double t0 = firstVideoFrame();
    EXPECT_TRUE(splash()->pawville->activeSelf());
    EXPECT_TRUE(splash()->SkipIntroBtn_NOFF->activeSelf());
    // Comparing the whole list also checks the count: the rating must have been given exactly once
    // by the first video frame, so a repeated call with the same rating would fail here.
    EXPECT_EQ(game.adsOne().ratings(), std::vector<AdContentRating>{GetParam().rating});
    EXPECT_TRUE(game.analytics().collectionEnabled());

    // The seven seconds count from the first video frame, not from the splash's load, so a slower
    // video moves the home back by the same amount. loadDelay is added because a scene change
    // takes that long to show its scene.
    const double home = runUntil([this] { return inScene(sceneNames::MainActivity); });
    EXPECT_NEAR(home - t0, 7 + GameManager::loadDelay, kSlack);
    EXPECT_EQ(loadsOf(sceneNames::SplashyFirstAsyncA), 1);
    EXPECT_EQ(game.preferences().getInt("welcome"), 1) << "the welcome is due";
    game.advance(1);
    EXPECT_FALSE(overlay().activeSelf()) << "it went out after the load";
}

INSTANTIATE_TEST_SUITE_P(Ages, ReturningPlayer,
                         ::testing::Values(AgeRating{6, AdContentRating::G},
                                           AgeRating{11, AdContentRating::PG},
                                           AgeRating{17, AdContentRating::T},
                                           AgeRating{18, AdContentRating::MA}),
                         [](const auto& info) { return "Age" + std::to_string(info.param.age); });

struct NewPlayer : StartupFixture {};

TEST_F(NewPlayer, SeesTheTitleThenTheAgeWindowThenTheTermsAndReachesTheHome) {
    boot();
    const double t0 = firstVideoFrame();
    // This reference is good only while the splash scene is loaded. Its last use is the terms
    // click, before the home replaces the scene.
    splashyLogicNew& s = *splash();
    EXPECT_NEAR(runUntil([&] { return s.pawville->activeSelf(); }) - t0, 1, kSlack);
    // Both waits are measured from t0, so the age window comes four seconds after the title, not
    // five.
    EXPECT_NEAR(runUntil([&] { return s.ageSelectWindow->activeSelf(); }) - t0, 5, kSlack);
    EXPECT_TRUE(game.adsOne().ratings().empty()) << "no rating before the age is known";

    // What the age window does once the player has answered.
    ReturnInfo::Instance()->setAgeDefine(9);
    // The age goes to two places, ReturnInfo and the splash, and both are set before the click
    // that moves the splash on to the terms.
    s.setAgeGet(9);
    s.onAgeSelectClick();
    const double answered = now();
    EXPECT_NEAR(runUntil([&] { return s.TermsAndConditionsWindow->activeSelf(); }) - answered, 1, kSlack);

    // What the terms window does on "accept".
    ReturnInfo::Instance()->setAcceptTerms();
    s.onAceptTermsClick();
    const double accepted = now();
    // No frame runs between the click and this check, so the rating and the analytics consent have
    // to be applied inside the click itself. Age 9 gives PG, as age 11 does for a returning
    // player.
    EXPECT_EQ(game.adsOne().ratings(), std::vector<AdContentRating>{AdContentRating::PG});
    EXPECT_TRUE(game.analytics().collectionEnabled());
    EXPECT_NEAR(runUntil([this] { return inScene(sceneNames::MainActivity); }) - accepted,
                1 + GameManager::loadDelay, kSlack);
}

// Nobody answers the age window here, so the splash must neither go on to the terms nor leave the
// scene while its video loops.
TEST_F(NewPlayer, StopsAtTheAgeWindowWhileTheIntroReplaysEveryFourteenSeconds) {
    boot();
    const double t0 = firstVideoFrame();
    const platform::VideoPlayer& video = *splash()->videoPlayer();
    // The fades are 14 seconds apart. At t0 + 13.7 + kSlack the video position has to be below 2 *
    // kSlack, about 0.083 s; without the rewind it would read about 13.7 s. The second round shows
    // that the loop is armed again after the first.
    for (double fadedIn : {13.7, 27.7}) {
        runUntil([&] { return now() >= t0 + fadedIn + kSlack; });
        EXPECT_LT(video.time(), 2 * kSlack) << "rewound after the fade at " << fadedIn;
        EXPECT_TRUE(video.isPlaying());
    }
    EXPECT_TRUE(inScene(sceneNames::SplashyFirstAsyncA));
    EXPECT_TRUE(splash()->ageSelectWindow->activeSelf());
    EXPECT_FALSE(splash()->TermsAndConditionsWindow->activeSelf());
}

// Resuming normally restarts the video, but before its first frame has come there is nothing to
// restart. The second pause and resume, after that frame, shows the ordinary behaviour for
// contrast.
TEST_F(NewPlayer, APauseBeforeTheFirstVideoFrameHoldsTheVideoUntilItsFrameComes) {
    game.device().clockVideos->prepareAfterTicks = 120;
    boot();
    runUntil([this] { return splash() != nullptr; });
    game.advance(0.5);
    game.pause();
    game.resume();
    EXPECT_FALSE(splash()->videoPlayer()->isPlaying()) << "not started by the resume";
    firstVideoFrame();
    EXPECT_TRUE(splash()->videoPlayer()->isPlaying());
    game.pause();
    EXPECT_FALSE(splash()->videoPlayer()->isPlaying());
    game.resume();
    EXPECT_TRUE(splash()->videoPlayer()->isPlaying());
}

// The age is stored but the terms are not accepted, and the end of the intro is called directly
// instead of being waited for. The window must be up when the call returns, and two more seconds
// must not bring a scene change.
TEST_F(NewPlayer, TheEndOfTheIntroWithoutAcceptedTermsShowsTheTermsAgain) {
    game.preferences().setInt("AgeSet", 12);
    boot();
    firstVideoFrame();
    splash()->onEndIntroDo();
    EXPECT_TRUE(splash()->TermsAndConditionsWindow->activeSelf());
    game.advance(2);
    EXPECT_TRUE(inScene(sceneNames::SplashyFirstAsyncA));
}

struct VideoNeverPrepares : StartupFixture {
    // The base SetUp has to run, as it connects the load log that lastLoadOf() reads in
    // splashStart().
    void SetUp() override {
        StartupFixture::SetUp();
        game.device().clockVideos->neverPrepares = true;
    }
    // Returns the logged load time rather than the time at which the polling noticed the scene, so
    // later delays are measured from the load itself.
    double splashStart() {
        runUntil([this] { return inScene(sceneNames::SplashyFirstAsyncA); });
        return lastLoadOf(sceneNames::SplashyFirstAsyncA);
    }
};

TEST_F(VideoNeverPrepares, TheIntroStartsAfterElevenSecondsAndIsReported) {
    boot();
    const double start = splashStart();
    game.frame();
    EXPECT_EQ(game.text("loadingScene_NON"), ReturnInfo::Instance()->languagechangeclass->loadingAll("USA"))
        << "the splash's own loading sign stays up meanwhile";
    // The overlay is checked well before the eleven-second fallback, so its going out cannot be a
    // result of the intro starting.
    game.advance(2 + 0.5 + kSlack);
    EXPECT_FALSE(overlay().activeSelf()) << "the overlay does not wait for the video";

    // The fallback starts the intro without marking the video as prepared. From there the age
    // window follows after five seconds, the same distance as from a real first video frame.
    const double intro = runUntil([this] { return splash()->introStarted; });
    EXPECT_NEAR(intro - start, 11, kSlack);
    EXPECT_EQ(game.analytics().count("VideoIntroNotPrepared_Android"), 1u);
    EXPECT_FALSE(splash()->videoIsPrepared);
    EXPECT_NEAR(runUntil([this] { return splash()->ageSelectWindow->activeSelf(); }) - intro, 5, kSlack);
}

// Two safeguards fire in turn: the intro fallback at 11 seconds, then the move to the home at 12,
// plus loadDelay. Each must report its own event once, which is why both counts are checked.
TEST_F(VideoNeverPrepares, AReturningPlayerReachesTheHomeThroughTheLastSafety) {
    game.setReturningPlayer(20);
    boot();
    const double start = splashStart();
    const double home = runUntil([this] { return inScene(sceneNames::MainActivity); });
    EXPECT_NEAR(home - start, 12 + GameManager::loadDelay, kSlack);
    EXPECT_EQ(game.analytics().count("LONG_LOAD_TIME_SAFETY_OnStart=V=0.1.0_Android"), 1u);
    EXPECT_EQ(game.analytics().count("VideoIntroNotPrepared_Android"), 1u);
}

// The cloud's start-up answer, and when it comes (seconds after the first scene; 0 at once).
struct CloudAnswer {
    Status status;
    double after;
};

struct CloudStartup : StartupFixture, ::testing::WithParamInterface<CloudAnswer> {};

// The expected splash time does not depend on the parameter: whatever the answer and its delay,
// the load comes at safetyDelay + loadDelay. Times are compared with the game clock directly,
// since boot() loads the first scene at its start.
TEST_P(CloudStartup, FailedOrLateTheSplashStillLoadsOnceAndTheGateFollows) {
    boot(std::nullopt);
    game.advance(GetParam().after);
    game.cloud().answerStartup(GetParam().status);

    runUntil([this] { return inScene(sceneNames::SplashyFirstAsyncA); });
    const double splashAt = lastLoadOf(sceneNames::SplashyFirstAsyncA);
    EXPECT_NEAR(splashAt, LoadingSplashSceneFirst::safetyDelay + GameManager::loadDelay, kSlack);
    // The video's first frame comes with the splash's first frame.
    EXPECT_NEAR(runUntil([this] { return splash()->ageSelectWindow->activeSelf(); }) - splashAt, 5, kSlack);
    // Ten more seconds leave room for a late answer to ask for the splash a second time; the load
    // count must still be 1.
    game.advance(10);
    EXPECT_EQ(loadsOf(sceneNames::SplashyFirstAsyncA), 1);
    EXPECT_TRUE(inScene(sceneNames::SplashyFirstAsyncA));
    EXPECT_FALSE(overlay().activeSelf());
    const bool up = GetParam().status == Status::Available;
    EXPECT_EQ(CloudGet::cloudAppNull, !up);
    if (!up) {
        EXPECT_TRUE(game.analytics().events().empty()) << "every cloud call returns at once";
    }
}

INSTANTIATE_TEST_SUITE_P(Answers, CloudStartup,
                         ::testing::Values(CloudAnswer{Status::Unavailable, 0},
                                           CloudAnswer{Status::Available, 5.3},
                                           CloudAnswer{Status::Available, 8}),
                         [](const auto& info) {
                             // Test names may hold only letters, digits and underscores, so the
                             // delay is written in tenths: 5.3 becomes "UpAfter53Tenths".
                             const std::string tenths =
                                 std::to_string(static_cast<int>(info.param.after * 10));
                             return (info.param.status == Status::Available ? "UpAfter" : "DownAfter") +
                                    tenths + "Tenths";
                         });

// Both cases run in one game, so each pass sets the preference and the list again before booting.
// The splash is loaded directly, with no cloud answer given.
TEST_F(StartupFixture, AFriendRequestWaitingShowsItsPopUpOnlyBeforeTheTutorialIsDone) {
    for (int tutorialDone : {0, 1}) {
        SCOPED_TRACE(tutorialDone);
        game.preferences().setInt(keys::tutDoneN, tutorialDone);
        *CloudGet::socialList = {splashyLogicNew::friendRequestCode};
        boot(std::nullopt);
        world().loadScene(sceneNames::SplashyFirstAsyncA);
        game.advance(1.5);
        engine::GameObject& popUp = *splash()->installFriendInvite_NOFF;
        EXPECT_EQ(popUp.activeSelf(), tutorialDone == 0);
        const auto* extra = ReturnInfo::Instance()->languageClassExtra.get();
        if (tutorialDone == 0) {
            EXPECT_EQ(popUp.child(2).getComponent<engine::Text>()->text(),
                      extra->tutorialFriendAddDynamic("USA", 2));
        }
    }
    // The list is static and outlives this test, so it is emptied to keep the request out of later
    // ones.
    CloudGet::socialList->clear();
}

} // namespace
} // namespace paw::test
