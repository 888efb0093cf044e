#include "tests/app/UiProbe.hpp"
#include "tests/game/core/flow/StartupFixture.hpp"
#include "tests/support/CapturedLog.hpp"

#include "engine/ui/Text.hpp"
#include "game/ads/networks/AdsNetwork.hpp"
#include "game/cloud/CloudGet.hpp"
#include "game/core/effects/lerpObject.hpp"
#include "game/core/effects/lerpingGlobal.hpp"
#include "game/top/flow/NoInternetNotice.hpp"
#include "game/core/flow/SceneTransitions.hpp"
#include "game/core/hub/BetweenScenesSave.hpp"
#include "game/core/lifecycle/SingletonClassLifecycle.hpp"
#include "game/texts/DropDownRuvo.hpp"
#include "game/texts/LanguageClassExtra.hpp"
#include "platform/save/PreferenceStore.hpp"
#include "platform/save/SaveFile.hpp"

namespace paw::test {
namespace {

using S = GameManager::sceneName;
// The manager's calls take a plain int, so the enum value is cast in one place.
constexpr int id(S s) {
    return static_cast<int>(s);
}

struct SceneChange : StartupFixture {
    void SetUp() override {
        StartupFixture::SetUp();
        standInScenes({sceneNames::Memories, sceneNames::CupGame, sceneNames::BreedChoice,
                       sceneNames::MatchGame, sceneNames::WalkGameLobby, "WalkGameLevel4"});
    }

    std::vector<std::string> shownInterstitials() {
        return game.adsOne().shown(platform::AdNetworkOne::Format::Interstitial);
    }

    // The "TimeSpent" of the last time report.
    std::int64_t lastTimeSpent() {
        // Walks from the newest event back, so the first match is the last report. Its value is
        // the second parameter; the first holds the scene name.
        const auto& events = game.analytics().events();
        for (auto it = events.rbegin(); it != events.rend(); ++it)
            if (it->event.name == CloudGet::timeSpentEvent)
                return std::get<std::int64_t>(it->event.parameters.at(1).value);
        // Marks the test as failed. The -1 also differs from each time expected here, so the
        // caller's comparison fails too.
        ADD_FAILURE() << "no time report";
        return -1;
    }

    void setOnline(bool online) {
        game.deviceInfo().setInternetReachability(online ? platform::InternetReachability::ViaLocalArea
                                                         : platform::InternetReachability::NotReachable);
    }
};

TEST_F(SceneChange, TwoTapsWithinTheLoadDelayLoadTheSceneOnce) {
    reachHome();
    engine::Button& button = addButtonCanvas(world(), "MemoriesButton");
    auto& transitions = button.gameObject().addComponent<SceneTransitions>();
    button.onClick().addListener(transitions, [&transitions] { transitions.goToMemories(); });
    game.frame();
    const double first = now();
    ASSERT_TRUE(game.tap("MemoriesButton"));
    ASSERT_TRUE(game.tap("MemoriesButton"));
    // Makes sure that the second tap also came before the load. A later one would land in another
    // scene and prove nothing about double taps.
    ASSERT_LT(now() - first, GameManager::loadDelay);
    game.advance(2);
    EXPECT_EQ(loadsOf(sceneNames::Memories), 1);
    EXPECT_TRUE(inScene(sceneNames::Memories));
}

TEST_F(SceneChange, OnlyTheChangesToTheMinigamesSaveTheCarriedState) {
    reachHome();
    ReturnInfo& hub = *ReturnInfo::Instance();
    BetweenScenesSave& carried = *BetweenScenesSave::Instance();
    // Both helpers read the save file anew on each call, so they show what was written and not
    // what is in memory.
    const auto savedStock = [&] { return game.saveFile().loadIntIntMap("itemStock")[60]; };
    const auto savedFood = [&] { return game.saveFile().loadIntIntMap("StatsOfPetbordercolli")[1]; };

    // Three kinds of state are changed in memory only: the item stock, the daily activities and
    // the pet's stats. The request for a minigame has to write all three.
    hub.itemsDictionary[60] = 5;
    hub.dailyActivitesNew = {"Water"};
    carried.statsPet[1] = 77;
    manager().goToScene(id(S::Memories));
    EXPECT_EQ(savedStock(), 5) << "saved with the request, not at the load";
    EXPECT_EQ(game.saveFile().loadStringList("dailyActivitesbordercolli"), ReturnInfo::StringList{"Water"});
    EXPECT_EQ(savedFood(), 77);

    landIn(sceneNames::Memories);
    // New values in memory only. The way back to the home does not save them, so the file must
    // still hold 5 and 77 at the load.
    hub.itemsDictionary[60] = 9;
    carried.statsPet[1] = 11;
    // At the load, before the home's own start (its garden saves the stock with its flowers).
    const int homeLoads = loadsOf(sceneNames::MainActivity);
    manager().goToScene(id(S::MainActivity));
    runUntil([&] { return loadsOf(sceneNames::MainActivity) > homeLoads; }, 5);
    EXPECT_EQ(savedStock(), 5);
    EXPECT_EQ(savedFood(), 77);
}

// The count stands at 2 in the home. Memories and CupGame raise it to 3 and 4, but nothing can be
// shown offline. The first load online, BreedChoice, then shows the interstitial and sets the
// count back to 0.
TEST_F(SceneChange, TheInterstitialWaitsForTheFirstOnlineLoadFromTheThirdOn) {
    reachHome();
    ASSERT_EQ(manager().sceneLoadedTimes, 2) << "the splash and the home";

    setOnline(false);
    goAndLand(id(S::Memories), sceneNames::Memories);
    goAndLand(id(S::CupGame), sceneNames::CupGame);
    EXPECT_EQ(manager().sceneLoadedTimes, 4);
    setOnline(true);
    goAndLand(id(S::BreedChoice), sceneNames::BreedChoice);
    EXPECT_EQ(manager().sceneLoadedTimes, 0) << "the count starts again";
    const double loaded = lastLoadOf(sceneNames::BreedChoice);
    // The interstitial does not come with the load itself but one load delay after it.
    const double shown = runUntil([this] { return !shownInterstitials().empty(); }, 2);
    EXPECT_NEAR(shown - loaded, GameManager::loadDelay, kSlack);
    EXPECT_EQ(shownInterstitials(), std::vector<std::string>{"sceneloaded_mainscene"});
}

// Three visits of two loads each bring the count from 2 to 8, well past the third load, and still
// show nothing. The count is kept, so the next other scene shows the interstitial at once.
TEST_F(SceneChange, TheMatchGameNeverShowsTheInterstitialButCountsItsLoads) {
    reachHome();
    for (int visit = 0; visit < 3; ++visit) {
        goAndLand(id(S::MatchGame), sceneNames::MatchGame);
        goAndLand(id(S::MatchGame), sceneNames::MatchGame);
    }
    game.advance(1);
    EXPECT_TRUE(shownInterstitials().empty());
    EXPECT_EQ(manager().sceneLoadedTimes, 8);
    goAndLand(id(S::Memories), sceneNames::Memories);
    game.advance(1);
    EXPECT_EQ(shownInterstitials().size(), 1u);
}

TEST_F(SceneChange, TheOtherLoadersShowTheOverlayAndSaveNothing) {
    standInScenes({sceneNames::FirstRun, sceneNames::WalkReal, sceneNames::Quibbo});
    reachHome();
    // The order matters: each loader starts from the scene where the one before it landed, so the
    // return from the real walk follows the walk.
    const struct {
        void (GameManager::*load)();
        std::string_view scene;
    } cases[] = {{&GameManager::goToNewPetScene, sceneNames::FirstRun},
                 {&GameManager::goToRealWalkFromMain, sceneNames::WalkReal},
                 {&GameManager::goToMainFromRealWalk, sceneNames::MainActivity},
                 {&GameManager::goToQuibboFromMain, sceneNames::Quibbo}};
    const auto savedStock = [&] { return game.saveFile().loadIntIntMap("itemStock")[60]; };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scene);
        // The home's own start saves the stock with its garden's flowers; the change saves nothing.
        const int saved = savedStock();
        // The stock now differs from the file by one, so a save during the change would show up as
        // saved + 1.
        ReturnInfo::Instance()->itemsDictionary[60] += 1;
        const double asked = now();
        // The home has been loaded before, so the test waits for the count to rise and not for a
        // first load.
        const int loaded = loadsOf(c.scene);
        (manager().*c.load)();
        EXPECT_TRUE(overlay().activeSelf());
        // Stops as soon as the load is counted, so that the file is read before a new home can
        // save its own stock.
        runUntil([&] { return loadsOf(c.scene) > loaded; }, 5);
        EXPECT_EQ(savedStock(), saved);
        landIn(c.scene);
        EXPECT_NEAR(lastLoadOf(c.scene) - asked, GameManager::loadDelay, kSlack);
    }
}

TEST_F(SceneChange, VehicleScenesHaveNoIdAndTheLevelComesFromTheName) {
    reachHome();
    // The home has no level number in its name, and the answer is then 1.
    EXPECT_EQ(GameManager::getSkateGameLevelIntFromScene(), 1);
    // The lobby's id leads to a scene called WalkGameLobby. The table of names does not know that
    // name, so the way back from the name gives 0.
    goAndLand(id(S::SkateGameLobby), sceneNames::WalkGameLobby);
    EXPECT_EQ(GameManager::getCurrentScene(), 0);
    manager().goToSceneSkateLevel(4);
    runUntil([this] { return inScene("WalkGameLevel4"); }, 2);
    EXPECT_EQ(GameManager::getCurrentScene(), 0);
    EXPECT_EQ(GameManager::getSkateGameLevelIntFromScene(), 4);
}

TEST_F(SceneChange, AnIdWithoutASceneInThisBuildChangesNothingAndLeavesTheOverlayDown) {
    reachHome();
    // Gives the overlay of the arrival time to go down, since the loop expects it to be down right
    // after each request.
    game.advance(1);
    // 2 is the new-pet scene, which this build does not have yet.
    for (int sceneId : {1, 2, 6, 9, 12, 13, 99}) {
        SCOPED_TRACE(sceneId);
        // A new log for each id, so the message has to come from this request and not from an
        // earlier one.
        CapturedLog log;
        manager().goToScene(sceneId);
        EXPECT_FALSE(overlay().activeSelf());
        EXPECT_TRUE(log.contains("GameManager."));
        // Waits long enough for a late load to show itself before the scene is checked.
        game.advance(1);
        EXPECT_TRUE(inScene(sceneNames::MainActivity));
    }
    // A refused request must not leave a transition marked as running, or this one would be
    // ignored.
    goAndLand(id(S::Memories), sceneNames::Memories);
    EXPECT_EQ(loadsOf(sceneNames::Memories), 1) << "later changes still go through";
}

TEST_F(SceneChange, AChangeDuringATransitionOnlyClearsTheHandAndTheFollowingMotions) {
    reachHome();
    manager().goToScene(id(S::Memories));
    lerpingGlobal& fx = *lerpingGlobal::Instance();
    engine::GameObject& mover = world().createObject("Mover");
    engine::GameObject& target = world().createObject("Target");
    // Started after the first request, so its removal can only be the work of the second one. A
    // following motion does not end by itself.
    fx.startLerpingNewObjectContinous(&mover, {}, &target.transform(), 0, 0, false, 100);
    game.frame();
    ASSERT_EQ(fx.gameObject().getComponentsInChildren<lerpObject>().size(), 1u);

    // Memories is still on its way, so this request does not replace it: CupGame is never loaded
    // and Memories arrives as asked.
    manager().goToScene(id(S::CupGame));
    game.frame();
    EXPECT_TRUE(fx.gameObject().getComponentsInChildren<lerpObject>().empty());
    game.advance(2);
    EXPECT_TRUE(inScene(sceneNames::Memories));
    EXPECT_EQ(loadsOf(sceneNames::CupGame), 0);
}

// A half goes to the even neighbour: 2.5 is reported as 2 and 3.5 as 4, while 0.5 becomes 0.
// Rounding halves up would give 3, 4 and 1.
TEST_F(SceneChange, SceneTimeIsInWholeSecondsWithHalvesToEven) {
    reachHome();
    game.advance(5);
    const struct {
        float seconds;
        std::int64_t reported;
    } cases[] = {{2.5f, 2}, {3.5f, 4}, {0.5f, 0}, {1.5f, 2}, {4.25f, 4}};
    for (const auto& c : cases) {
        // Moves the start back instead of waiting, which gives an exact length. The assertion
        // below matters because a time just above 2.5 would round to 3.
        manager().sceneStartTime = engine::Time::time() - c.seconds;
        ASSERT_EQ(engine::Time::time() - manager().sceneStartTime, c.seconds) << "an exact stretch";
        manager().sceneUnloadedTimeSet(sceneNames::MainActivity);
        EXPECT_EQ(lastTimeSpent(), c.reported) << c.seconds;
    }
    const auto& report = game.analytics().events().back().event;
    EXPECT_EQ(report.parameters.at(0).name, "item_name");
    EXPECT_EQ(std::get<std::string>(report.parameters.at(0).value), "MainActivity");
}

// Only the 2 s after the resume and the load delay count, and together they round to 3. Adding the
// 3 s before the pause, or the pause itself, would report more.
TEST_F(SceneChange, SceneTimeCountsFromTheLastResume) {
    reachHome();
    game.advance(3);
    game.pause();
    game.advance(30);
    game.resume();
    game.advance(2);
    // Reported when the home unloads, the load delay after the request.
    goAndLand(id(S::Memories), sceneNames::Memories);
    EXPECT_EQ(lastTimeSpent(), 3);
}

TEST_F(SceneChange, APendingLevelUpIsHandedToTheHomeASecondAfterItLoads) {
    reachHome();
    goAndLand(id(S::Memories), sceneNames::Memories);
    manager().newLevelSet(5);
    // Outside the home the check leaves the level pending. A value of 0 means that there is none
    // left to hand over.
    manager().NewLevelCheck();
    EXPECT_EQ(manager().newLevelGet(), 5) << "only the home takes it";

    goAndLand(id(S::MainActivity), sceneNames::MainActivity);
    const double home = lastLoadOf(sceneNames::MainActivity);
    // The home takes the level by itself, without another call from here, one second after its
    // load.
    const double taken = runUntil([this] { return manager().newLevelGet() == 0; }, 2);
    EXPECT_NEAR(taken - home, 1, kSlack);
}

TEST_F(SceneChange, TheNotSignedInSignShowsInTheHomeOnly) {
    reachHome();
    // The same pointer is used after two scene changes, so the sign has to outlive the scenes and
    // is only switched on and off.
    engine::GameObject* sign = manager().notSignedIn.get();
    ASSERT_NE(sign, nullptr);
    EXPECT_TRUE(sign->activeSelf()) << "a new player is not signed in";
    goAndLand(id(S::SkateGameLobby), sceneNames::WalkGameLobby);
    EXPECT_FALSE(sign->activeSelf());
    goAndLand(id(S::MainActivity), sceneNames::MainActivity);
    EXPECT_TRUE(sign->activeSelf());
}

TEST_F(SceneChange, RestartReloadsTheSceneWithoutTheOverlay) {
    reachHome();
    game.advance(1);
    manager().restartCurrentScene(0);
    // The restart takes two frames: after the first the overlay must still be down, and after the
    // second the home has been loaded again.
    game.frame();
    EXPECT_FALSE(overlay().activeSelf());
    game.frame();
    EXPECT_EQ(loadsOf(sceneNames::MainActivity), 2);
}

TEST_F(SceneChange, TheFirstSceneLoadedAgainKeepsOneOfEachService) {
    // Set before startup, which reads the ratio into the static field checked below.
    game.preferences().setFloat("ScreenRatio", 1.25f);
    reachHome();
    EXPECT_EQ(SingletonClassLifecycle::getOrientationRatio, 1.25f);
    GameManager* manager = GameManager::Instance();
    CloudGet* cloud = CloudGet::instance;
    AdsNetwork* ads = AdsNetwork::instance;
    // Loads the first scene directly, without the manager, so its service objects are built a
    // second time. The copies have to give way to the ones that already run, or the static
    // instances would change.
    world().loadScene(sceneNames::SplashyFirstAsyncB);
    game.advance(1);
    EXPECT_EQ(GameManager::Instance(), manager);
    EXPECT_EQ(CloudGet::instance, cloud);
    EXPECT_EQ(AdsNetwork::instance, ads);
    int managers = 0;
    // Goes through all objects by name, since a leftover copy would not show in Instance().
    world().forEachObject([&](engine::GameObject& o) { managers += o.name() == "GameManager"; });
    EXPECT_EQ(managers, 1);
    EXPECT_TRUE(inScene(sceneNames::SplashyFirstAsyncB)) << "no second change to the splash from the copies";
}

TEST_F(SceneChange, TheLanguageChoiceReloadsTheHomeInTheNewLanguage) {
    reachHome();
    // Created in the old home, so it is gone after the reload. That shows the home was built anew
    // and not just given new texts.
    auto& dropDown = world().createUIObject("LanguageDropDown").addComponent<DropDownRuvo>();
    game.frame();
    // Choice 2 is German, as the text at the end of the test shows.
    dropDown.changeLanguage(2);
    EXPECT_TRUE(overlay().activeSelf()) << "behind the overlay";
    landIn(sceneNames::MainActivity);
    EXPECT_EQ(loadsOf(sceneNames::MainActivity), 2);
    EXPECT_EQ(world().find("LanguageDropDown"), nullptr) << "a new home";

    // A screen of the new home takes its text.
    auto& label = world().createUIObject("Notice").addComponent<engine::Text>();
    label.gameObject().addComponent<paw::NoInternetNotice>().textHolder = &label;
    game.frame();
    EXPECT_EQ(label.text(), ReturnInfo::Instance()->languageClassExtra->internetFullFunction("GERMAN"));
}

// One start condition and its result: the stored tutorial value, whether the device is online, and
// whether the notice should have opened.
struct NoInternetCase {
    int tutDone;
    bool online;
    bool shown;
};

struct NoInternetSign : StartupFixture, ::testing::WithParamInterface<NoInternetCase> {};

TEST_P(NoInternetSign, OpensTwoSecondsIntoTheFirstHomeVisitWhenOfflineAfterTheTutorial) {
    // The tutorial value and the connection are both set before startup, so they are in place when
    // the home loads.
    game.preferences().setInt(keys::tutDoneN, GetParam().tutDone);
    game.tutDoneAtHome = std::nullopt;
    if (!GetParam().online)
        game.deviceInfo().setInternetReachability(platform::InternetReachability::NotReachable);
    reachHome();
    engine::GameObject& notice = world().find("noInternetFind")->child(0);
    const double home = lastLoadOf(sceneNames::MainActivity);
    // Checks on both sides of the two-second mark: at 1.85 s the notice is closed in each case,
    // and 0.3 s later, at about 2.15 s, it is open only if the case says so.
    runUntil([&] { return now() >= home + 1.85; });
    EXPECT_FALSE(notice.activeSelf());
    game.advance(0.3);
    EXPECT_EQ(notice.activeSelf(), GetParam().shown);
}

// Only the finished tutorial without a connection opens the notice; being online or still in the
// tutorial is enough to keep it closed.
INSTANTIATE_TEST_SUITE_P(States, NoInternetSign,
                         ::testing::Values(NoInternetCase{1, false, true}, NoInternetCase{1, true, false},
                                           NoInternetCase{0, false, false}),
                         [](const auto& info) {
                             // Builds the name of each case, such as OfflineTutorialDone1 for the
                             // first. GoogleTest needs these names to be unique and made of
                             // letters and digits.
                             return std::string(info.param.online ? "Online" : "Offline") + "TutorialDone" +
                                    std::to_string(info.param.tutDone);
                         });

} // namespace
} // namespace paw::test
