/*
 * Plays the game without a window and checks the runner around it: scripts, waits, input, clocks,
 * dumps and the end of a run. A test builds options and perhaps a script, constructs a runner, may
 * add its own button and recorder to the runner's world, then plays frames with runUntil or run;
 * finish writes the dumps and returns 0 when all went well. Device, game time and screen are
 * reached through static calls, so the tests keep one runner alive at a time and read these while
 * it lives. A frame is a sixtieth of a second.
 */
#include "app/HeadlessRunner.hpp"

#include "engine/ui/Image.hpp"
#include "engine/objects/Input.hpp"
#include "engine/objects/Screen.hpp"
#include "engine/objects/Time.hpp"
#include "engine/ui/UiQuery.hpp"
#include "engine/objects/World.hpp"
#include "game/core/hub/DeviceAccess.hpp"
#include "platform/device/Device.hpp"
#include "platform/device/ManualClock.hpp"
#include "platform/save/PreferenceStore.hpp"
#include "platform/save/SaveFile.hpp"
#include "platform/video/VideoFactory.hpp"
#include "tests/app/UiProbe.hpp"
#include "tests/support/CapturedLog.hpp"
#include "tests/support/ScopedEnv.hpp"
#include "tests/support/TempFolder.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <fstream>
#include <sstream>

namespace paw::app {
namespace {

namespace fs = std::filesystem;

// Noon keeps the local date at 31 December in zones from twelve hours behind UTC to just under
// twelve ahead.
constexpr std::int64_t kNewYearsEveNoon = 1798718400000; // 2026-12-31T12:00:00Z

// The folder belongs to the fixture and the runners are locals of the test bodies, so it outlives
// them, and a second runner in one test opens the save the first one left.
class HeadlessRunnerTest : public ::testing::Test {
protected:
    // Clock and seed are fixed so that a run can be repeated. With no seconds given the script
    // decides the end, and with no script either the runner's default length does.
    RunOptions options(std::optional<double> seconds) {
        RunOptions o;
        o.headless = true;
        o.dataDir = temp.path() / "data";
        o.seconds = seconds;
        o.clockUtcMilliseconds = kNewYearsEveNoon;
        o.seed = 7;
        return o;
    }
    // Checks the parse as well, so a slip in a test's script shows up as its own error and not as
    // a run that did too little.
    static Script script(const char* text) {
        Script s = parseScript(text);
        EXPECT_EQ(s.error, "");
        return s;
    }
    // Frames until the run has lasted that long.
    static void runUntil(HeadlessRunner& runner, double seconds) {
        // The tolerance keeps an elapsed time that is a rounding error short of the target from
        // costing one frame more. A later run() carries on from here and does not start again.
        while (runner.elapsed() < seconds - 1e-9)
            runner.frame();
    }

    test::TempFolder temp;
    std::ostringstream out;
};

TEST_F(HeadlessRunnerTest, ASecondRunReadsWhatTheFirstLeft) {
    {
        // The inner block destroys this runner before the second is built on the same folder, as
        // both are reached through the one device instance.
        HeadlessRunner first(options(1), std::nullopt);
        first.run();
        EXPECT_DOUBLE_EQ(first.elapsed(), 1.0);
        EXPECT_TRUE(std::filesystem::exists(temp.path() / "data" / "save.db"));
        // The cloud answers at once, so the first scene hands over to the splash 0.65 s in.
        EXPECT_EQ(first.game().world().activeSceneName(), "SplashyFirstAsyncA");
        // Not saved by the game: quitting must save it.
        platform::Device::instance().preferences->setInt("RunnerProbe", 42);
        EXPECT_EQ(first.finish(out), 0);
    }
    EXPECT_EQ(out.str(), "") << "no dump unless asked";
    HeadlessRunner second(options(1), std::nullopt);
    EXPECT_EQ(platform::Device::instance().preferences->getInt("RunnerProbe"), 42);
}

TEST_F(HeadlessRunnerTest, DumpStateShowsTheSceneAndItsObjects) {
    RunOptions o = options(0.1);
    o.dumpState = true;
    HeadlessRunner runner(o, std::nullopt);
    auto& button = test::addButtonCanvas(runner.game().world(), "Play");
    // Keeps the canvas through a change of scene, so the test's button is still there whichever
    // scene the run has reached.
    runner.game().world().dontDestroyOnLoad(button.gameObject());
    // Each of these three changes must appear in the dump: interactable false on the button,
    // takesTouches false through its image, and a label that is inactive.
    button.setInteractable(false);
    button.gameObject().getComponent<engine::Image>()->setRaycastTarget(false);
    button.gameObject().child(0).setActive(false);
    runner.run();
    ASSERT_EQ(runner.finish(out), 0);

    auto state = nlohmann::json::parse(out.str());
    EXPECT_EQ(state["scene"], "SplashyFirstAsyncB");
    auto canvas = std::find_if(state["objects"].begin(), state["objects"].end(),
                               [](const nlohmann::json& o) { return o["name"] == "Canvas"; });
    ASSERT_NE(canvas, state["objects"].end()) << state.dump();
    EXPECT_EQ(state["screen"], nlohmann::json::parse("[1280, 720]"));
    // The draw order depends on the scene's other canvases; the Play button is drawn over its own.
    auto& play = (*canvas)["children"][0];
    EXPECT_GT(play["order"].get<int>(), (*canvas)["order"].get<int>());
    canvas->erase("order");
    play.erase("order");
    // The 100 by 100 button sits in the middle of the 1280 by 720 screen: its left is 640 - 50 =
    // 590 and its top 360 - 50 = 310. The inactive label has no rect, drawn or takesTouches entry.
    // Key order does not matter here, since this json type compares objects by key.
    EXPECT_EQ(*canvas, nlohmann::json::parse(R"({"name": "Canvas", "active": true, "rect": [0, 0, 1280, 720],
        "drawn": false, "takesTouches": false, "children": [
        {"name": "Play", "active": true, "interactable": false, "rect": [590, 310, 100, 100], "drawn": true,
         "takesTouches": false, "color": "#ffffffff", "children": [
            {"name": "Label", "active": false, "text": "Play", "children": []}]}]})"));
}

TEST_F(HeadlessRunnerTest, ScriptDumpsShowTheirMomentAndComeBeforeTheLastDump) {
    RunOptions o = options(0.5);
    o.dumpState = true;
    HeadlessRunner runner(o, script("at 0.1 dump\nat 0.3 dump"));
    auto& button = test::addButtonCanvas(runner.game().world(), "Play");
    runner.game().world().dontDestroyOnLoad(button.gameObject());
    runUntil(runner, 0.2);
    // Hidden between the two scripted dumps: the one at 0.1 must still show the button, while the
    // one at 0.3 and the last one must not. The output is written only in finish, so the first
    // dump has to keep the state of its own moment.
    button.gameObject().setActive(false);
    runner.run();
    ASSERT_EQ(runner.finish(out), 0);

    std::istringstream in(out.str());
    std::vector<bool> playShown;
    // The output holds several JSON documents in a row. Skipping white space first lets peek see
    // the true end, where otherwise a trailing line break would start one more parse and fail.
    for (nlohmann::json dump; in >> std::ws && in.peek() != EOF;) {
        in >> dump;
        const auto canvas = std::find_if(dump["objects"].begin(), dump["objects"].end(),
                                         [](const nlohmann::json& d) { return d["name"] == "Canvas"; });
        ASSERT_NE(canvas, dump["objects"].end());
        playShown.push_back((*canvas)["children"][0]["active"]);
    }
    EXPECT_EQ(playShown, (std::vector<bool>{true, false, false}));
}

TEST_F(HeadlessRunnerTest, AWaitHoldsTheLaterActionsAndTheEndUntilItsObjectIsShown) {
    // dumpState stays off, so the scripted dump is the only document in the output and can be
    // parsed as a whole.
    RunOptions o = options(0.5);
    HeadlessRunner runner(o, script("at 0.1 wait Play 5\nat 0.2 dump"));
    auto& button = test::addButtonCanvas(runner.game().world(), "Play");
    runner.game().world().dontDestroyOnLoad(button.gameObject());
    button.gameObject().setActive(false);
    runUntil(runner, 1);
    EXPECT_NEAR(runner.scriptTime(), 0.1, 1.0 / 60) << "the script stands while it waits";
    button.gameObject().setActive(true);
    runner.run();
    // The script stood at 0.1 until the button came at 1 s, and 0.4 s of its 0.5 were left to
    // play: 1 + 0.4 = 1.4.
    EXPECT_NEAR(runner.elapsed(), 1.4, 2.0 / 60) << "the end moves by the wait";
    ASSERT_EQ(runner.finish(out), 0);
    // The ordered type keeps the keys as they were written, so name and active stay neighbours for
    // the text search; the plain type would sort them apart.
    const auto dump = nlohmann::ordered_json::parse(out.str());
    EXPECT_NE(dump.dump().find(R"({"name":"Play","active":true)"), std::string::npos) << dump.dump();
}

TEST_F(HeadlessRunnerTest, AWaitForAnObjectNeverShownEndsAfterItsLongestWaitAndIsLogged) {
    test::CapturedLog log;
    HeadlessRunner runner(options(std::nullopt), script("at 0 wait Nowhere 0.5\nat 0.25 quit"));
    runner.run();
    EXPECT_TRUE(log.contains("error HeadlessRunner.frame: 'Nowhere' was not shown within 0.5 s; the script goes on"))
        << log.text();
    // The half second of waiting comes on top of the quit's own time: 0.5 + 0.25 = 0.75.
    EXPECT_NEAR(runner.elapsed(), 0.75, 1.0 / 60 + 1e-9);
}

TEST_F(HeadlessRunnerTest, ScriptedClockMovesTheDeviceDate) {
    HeadlessRunner runner(options(1), script("at 0.5 clock +1d"));
    const platform::Clock& clock = *platform::Device::instance().clock;
    // Stops with 0.5 s elapsed and the clock action still to come: it belongs to the next frame,
    // so the date is the old one.
    runUntil(runner, 0.5);
    EXPECT_EQ(clock.localDateText(), "2026-12-31");
    runner.run();
    EXPECT_EQ(clock.localDateText(), "2027-01-01");
    EXPECT_EQ(clock.localDayOfYear(), 1);
    // The day, and the second of frames the run played.
    EXPECT_EQ(clock.utcMilliseconds(), kNewYearsEveNoon + 86'400'000 + 1'000);
}

TEST_F(HeadlessRunnerTest, ScriptedInputArrivesOneEventAFrameInOrder) {
    // All four actions are due at 0 and are spread over frames: two for a tap, two for a key, one
    // for a text, two for the last tap, seven in all. The second tap finds the same button by its
    // path. The objects are looked up when the action plays, so the button may be added after the
    // script is parsed.
    HeadlessRunner runner(options(0.5),
                          script("at 0 tap Play\nat 0 key escape\nat 0 text hi\nat 0 tap /Canvas/Play"));
    engine::World& world = runner.game().world();
    auto& button = test::addButtonCanvas(world, "Play");
    world.dontDestroyOnLoad(button.gameObject());
    int clicks = 0;
    button.onClick().addListener(button, [&] { ++clicks; });
    auto& recorder = button.gameObject().addComponent<test::InputRecorder>();
    runner.run();

    using Seen = test::InputRecorder::Seen;
    EXPECT_EQ(recorder.seen, (std::vector<Seen>{{1, "press"},
                                                {2, "release"},
                                                {3, "down escape"},
                                                {4, "up escape"},
                                                {5, "text hi"},
                                                {6, "press"},
                                                {7, "release"}}));
    EXPECT_EQ(clicks, 2);
}

// Where the finger is at each frame of the run, while it is down.
struct FingerTrail : engine::Component {
    // Frame number and finger position, in the engine's coordinates with y counted upwards.
    std::vector<std::pair<std::int64_t, engine::Vector2>> down;
    void update() override {
        const engine::Input& in = world().input();
        // The button no longer counts as held in the frame it goes up, so the release is asked for
        // separately; without it the last point of a drag would be missing.
        if (in.getMouseButton(0) || in.getMouseButtonUp(0))
            down.emplace_back(engine::Time::frameCount(), in.mousePosition());
    }
};

TEST_F(HeadlessRunnerTest, ADragMovesThroughItsOffsetsAtAnEvenPaceThenLifts) {
    // The offsets count from the starting point, not from each other. Each of the two legs takes
    // half of the 0.05 s, which is 1.5 frames. After one frame the finger is two thirds along the
    // first leg, 20 of 30; after two it is a third down the second, 20 of 60; after three it is at
    // the end.
    HeadlessRunner runner(options(0.5), script("at 0 drag Play 0.05 30,0 30,-60"));
    engine::World& world = runner.game().world();
    auto& button = test::addButtonCanvas(world, "Play");
    world.dontDestroyOnLoad(button.gameObject());
    auto& trail = button.gameObject().addComponent<FingerTrail>();
    runner.run();
    const engine::Vector2 at = engine::UiQuery::screenCenterOf(button.gameObject());
    // Three frames of moves after the press: a third of the path each, then the release there.
    const std::vector<engine::Vector2> expected{at, at + engine::Vector2{20, 0},
                                                at + engine::Vector2{30, -20}, at + engine::Vector2{30, -60},
                                                at + engine::Vector2{30, -60}};
    ASSERT_EQ(trail.down.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        // The frames must follow one another without a gap, counted from the press.
        EXPECT_EQ(trail.down[i].first, trail.down[0].first + static_cast<std::int64_t>(i));
        EXPECT_NEAR(trail.down[i].second.x, expected[i].x, 1e-4);
        EXPECT_NEAR(trail.down[i].second.y, expected[i].y, 1e-4);
    }
}

TEST_F(HeadlessRunnerTest, AHoldKeepsTheFingerStillForItsTime) {
    HeadlessRunner runner(options(1), script("at 0 hold Play 0.5"));
    engine::World& world = runner.game().world();
    auto& button = test::addButtonCanvas(world, "Play");
    world.dontDestroyOnLoad(button.gameObject());
    auto& recorder = button.gameObject().addComponent<test::InputRecorder>();
    auto& trail = button.gameObject().addComponent<FingerTrail>();
    runner.run();
    ASSERT_EQ(recorder.seen.size(), 2u);
    EXPECT_EQ(recorder.seen[0].what, "press");
    EXPECT_EQ(recorder.seen[1].what, "release");
    // Frames are compared as a difference, so the test does not depend on the frame in which the
    // press arrives.
    EXPECT_EQ(recorder.seen[1].frame - recorder.seen[0].frame, 30) << "half a second at 60 frames";
    const engine::Vector2 at = engine::UiQuery::screenCenterOf(button.gameObject());
    for (const auto& [frame, where] : trail.down)
        EXPECT_EQ(where, at) << frame;
}

TEST_F(HeadlessRunnerTest, APressAtAScreenshotPixelCountsItsRowsFromTheTop) {
    // The first pixel is the middle of the 1280 by 720 screen, inside the button. The drag starts
    // at row 50 from the top, which is y = 720 - 50 = 670 in the engine, and its offset is added
    // in engine coordinates, giving 650.
    HeadlessRunner runner(options(0.5), script("at 0 tap @640,360\nat 0.1 drag @100,50 0.05 0,-20"));
    engine::World& world = runner.game().world();
    auto& button = test::addButtonCanvas(world, "Play");
    world.dontDestroyOnLoad(button.gameObject());
    int clicks = 0;
    button.onClick().addListener(button, [&clicks] { ++clicks; });
    auto& trail = button.gameObject().addComponent<FingerTrail>();
    runner.run();
    EXPECT_EQ(clicks, 1) << "the middle of the screen";
    ASSERT_FALSE(trail.down.empty());
    EXPECT_EQ(trail.down.back().second, (engine::Vector2{100, 720 - 50 - 20})) << "20 pixels down the screen";
}

TEST_F(HeadlessRunnerTest, APixelOffTheScreenOrMalformedIsLogged) {
    test::CapturedLog log;
    // Columns run from 0 to 1279, so 1280 is the first one off the screen. The other two fail on a
    // letter in place of a number and on a missing row.
    HeadlessRunner runner(options(0.2), script("at 0 tap @1280,10\nat 0 hold @x,1 1\nat 0 tap @5"));
    runner.run();
    for (const char* line : {"error HeadlessGame.tap: '@1280,10' is not a pixel such as @640,360",
                             "error HeadlessGame.hold: '@x,1' is not a pixel such as @640,360",
                             "error HeadlessGame.tap: '@5' is not a pixel such as @640,360"})
        EXPECT_TRUE(log.contains(line)) << line << "\n" << log.text();
}

TEST_F(HeadlessRunnerTest, DragAndHoldOnAMissingObjectAreLogged) {
    test::CapturedLog log;
    HeadlessRunner runner(options(0.2), script("at 0 drag Nowhere 1 5,5\nat 0 hold Nowhere 1"));
    runner.run();
    EXPECT_TRUE(log.contains("error HeadlessGame.drag: no active object 'Nowhere'")) << log.text();
    EXPECT_TRUE(log.contains("error HeadlessGame.hold: no active object 'Nowhere'")) << log.text();
}

TEST_F(HeadlessRunnerTest, TapOnAMissingObjectIsLoggedAndTheRunGoesOn) {
    test::CapturedLog log;
    // No length is given, so the quit alone ends the run, and reaching it shows that the failed
    // tap did not stop the script.
    HeadlessRunner runner(options(std::nullopt), script("at 0 tap Nowhere\nat 0.5 quit"));
    runner.run();
    EXPECT_TRUE(log.contains("error HeadlessGame.tap: no active object 'Nowhere'")) << log.text();
    EXPECT_DOUBLE_EQ(runner.elapsed(), 0.5) << "the scripted quit ends the run";
    EXPECT_TRUE(runner.game().world().quitRequested());
}

TEST_F(HeadlessRunnerTest, PausedGameTimeStandsWhileTheDeviceClockRuns) {
    HeadlessRunner runner(options(1), script("at 0.25 pause\nat 0.75 resume"));
    runner.run();
    // The pause lasts from 0.25 to 0.75, so half of the one second played is missing from game
    // time, while the device clock gets the full 1000 ms.
    EXPECT_NEAR(engine::Time::time(), 0.5, 1e-4);
    EXPECT_EQ(runner.game().clock().utcMilliseconds(), kNewYearsEveNoon + 1'000);
}

TEST_F(HeadlessRunnerTest, AFirstStartTakesTheLanguageOfTheLocale) {
    const struct {
        const char* lang;
        const char* code;
        // Null where only the stored code is checked and not the text on the screen.
        const char* ageQuestion;
    } cases[] = {
        {"de_DE.UTF-8", "GERMAN", "Wähle dein Alter!"},
        {"fr_FR.UTF-8", "FRANCE", nullptr},
        {"es_MX.UTF-8", "MEXICO", nullptr},
        {"C", "USA", "Select your age!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lang);
        test::ScopedEnv lang("LANG", c.lang);
        // A new folder for each case, as a language saved by the case before would make this a
        // later start and the locale would no longer decide.
        test::TempFolder empty;
        RunOptions o = options(12);
        o.dataDir = empty.path();
        o.dumpState = true;
        HeadlessRunner runner(o, std::nullopt);
        runner.run();
        platform::Device& device = platform::Device::instance();
        // The choice has to reach both stores, the save file and the preferences.
        EXPECT_EQ(device.saveFile->loadString("Language"), c.code);
        EXPECT_EQ(device.preferences->getString("Language"), c.code);
        std::ostringstream dump;
        ASSERT_EQ(runner.finish(dump), 0);
        if (c.ageQuestion) {
            // Searches the output as it was written, so it relies on the space after the colon and
            // on umlauts that are not escaped.
            EXPECT_NE(dump.str().find(std::string("\"text\": \"") + c.ageQuestion + "\""), std::string::npos)
                << "the first-run gate asks in the locale's language";
        }
    }
}

TEST_F(HeadlessRunnerTest, TheClockShowsTheLocalTimeOfTheZoneInTz) {
    // Set before the runner is built and, being declared first, put back only after the runner is
    // gone.
    test::ScopedEnv tz("TZ", "Europe/Berlin");
    RunOptions o = options(1);
    o.clockUtcMilliseconds = platform::Clock::parseUtc("2026-12-27T23:30:00Z");
    HeadlessRunner runner(o, std::nullopt);
    const platform::Clock& clock = *platform::Device::instance().clock;
    // Berlin is an hour ahead of UTC in winter, so 23:30 on the 27th is 00:30 on the 28th: the
    // date and the hour both change.
    EXPECT_EQ(clock.localMonthDay(), "12/28");
    EXPECT_EQ(clock.localHour(), 0);
    runner.run();
}

TEST_F(HeadlessRunnerTest, ARunAcrossTheSpringChangeShowsTheHourJump) {
    test::ScopedEnv tz("TZ", "Europe/Berlin");
    RunOptions o = options(2);
    // This is 01:30 in Berlin, half an hour before the clocks go forward at 01:00 UTC. The
    // scripted hour leads to 01:30 UTC, now two hours behind local time.
    o.clockUtcMilliseconds = platform::Clock::parseUtc("2026-03-29T00:30:00Z");
    HeadlessRunner runner(o, script("at 1 clock +1h"));
    const platform::Clock& clock = *platform::Device::instance().clock;
    runUntil(runner, 0.5);
    EXPECT_EQ(clock.localHour(), 1);
    EXPECT_EQ(clock.utcOffsetMinutes(), 60);
    runner.run();
    // An hour on, 02:30 winter time does not exist: it is 03:30 summer time.
    EXPECT_EQ(clock.localHour(), 3);
    EXPECT_EQ(clock.localMinute(), 30);
    EXPECT_EQ(clock.utcOffsetMinutes(), 120);
}

TEST_F(HeadlessRunnerTest, AScriptWithoutQuitEndsAFrameAfterItsLastAction) {
    const struct {
        const char* script;
        double end;
    } cases[] = {
        {"at 0.5 tap Nothing\nat 2 key space\n", 2 + 1.0 / 60},
        {"at 1 hold Nothing 3\nat 2 key space\n", 4 + 1.0 / 60}, // the press lifts last
        {"# only a comment\n", 1.0 / 60},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        test::TempFolder data;
        RunOptions o = options(std::nullopt);
        o.dataDir = data.path();
        HeadlessRunner runner(o, script(c.script));
        runner.run();
        EXPECT_NEAR(runner.elapsed(), c.end, 1.0 / 60 + 1e-9);
    }
}

// The video factory tells the data folder's files from the assets' by their roots, and the
// desktop opener takes only absolute paths: a relative --data-dir must not break either.
TEST_F(HeadlessRunnerTest, ARelativeDataFolderPlaysItsDownloadedVideoAndSharesItsPhotos) {
    const fs::path started = fs::current_path();
    fs::current_path(temp.path());
    RunOptions o = parseOptions({"--headless", "--data-dir", "rel", "--seconds", "0"});
    // The working directory belongs to the whole process, so it is put back at once. The runner is
    // then built from another directory, which works only if parsing has already made the folder
    // absolute.
    fs::current_path(started);
    ASSERT_EQ(o.error, "");
    HeadlessRunner runner(o, std::nullopt);
    const platform::DataFolder& folder = runner.game().device().folder;
    EXPECT_EQ(folder.data(), temp.path() / "rel");

    const fs::path video = folder.data() / "shibainumain";
    fs::copy_file(folder.assets() / "Served" / "shibainumain", video);
    auto player = platform::openVideo(folder.assets(), video);
    // The player is waited for in real time, since tick(0) moves no playing time on. The loop ends
    // on success, on an error or after ten seconds, so a video that never gets ready fails the
    // test and does not hang it.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!player->isPrepared() && player->error() == platform::VideoError::None &&
           std::chrono::steady_clock::now() < deadline)
        player->tick(0);
    EXPECT_TRUE(player->isPrepared());
    EXPECT_EQ(player->error(), platform::VideoError::None);

    const fs::path photo = folder.temporary() / "photo.jpg";
    // The unnamed stream closes at the end of the statement, so the file is complete on disk
    // before it is shared.
    std::ofstream(photo) << "jpeg";
    EXPECT_TRUE(runner.game().device().info->shareFile(photo));
}

TEST_F(HeadlessRunnerTest, TheDumpListsEachSharedTextWithItsTitleBesideTheSharedFiles) {
    RunOptions o = options(0.1);
    o.dumpState = true;
    HeadlessRunner runner(o, std::nullopt);
    // Shared after the runner is built, as the text goes to the device the runner has set up. The
    // markup and the line break must come through unchanged, and the texts in the order they were
    // shared.
    device::shareText("Lets play", "Add <b>Max</b>\nhttps://paw.example/i");
    device::shareText("Again", "two");
    runner.run();
    ASSERT_EQ(runner.finish(out), 0);
    const auto dump = nlohmann::json::parse(out.str());
    EXPECT_EQ(dump["sharedTexts"], nlohmann::json::parse(R"([
        {"title": "Lets play", "text": "Add <b>Max</b>\nhttps://paw.example/i"},
        {"title": "Again", "text": "two"}])"));
    EXPECT_EQ(dump["shared"], nlohmann::json::array());
}

TEST_F(HeadlessRunnerTest, WithoutScriptOrSecondsTheRunLastsTenSeconds) {
    HeadlessRunner runner(options(std::nullopt), std::nullopt);
    runner.run();
    EXPECT_DOUBLE_EQ(runner.elapsed(), 10.0);
}

} // namespace
} // namespace paw::app

namespace paw::app {
namespace {

TEST_F(HeadlessRunnerTest, TheAccelerometerPlaysTheStepsGivenOnTheCommandLineThenThoseTheScriptGives) {
    // In each file the last three numbers come back as x, y and z, so the two files give clearly
    // different readings.
    std::ofstream(temp.path() / "tilted.steps") << "0 1 0 0\n";
    std::ofstream(temp.path() / "flat.steps") << "0 0 0 -1\n";
    RunOptions o = options(3);
    const engine::Input* input = nullptr;
    {
        // This runner has no steps file and shows the default; its block ends before the next
        // runner is built.
        HeadlessRunner plain(options(1), std::nullopt);
        runUntil(plain, 0.5);
        EXPECT_FALSE(plain.game().world().input().hasAccelerometer()) << "headless, none by default";
        EXPECT_EQ(plain.game().world().input().acceleration(), engine::Vector3{});
    }
    o.steps = temp.path() / "tilted.steps";
    const std::string line = "at 1 steps " + (temp.path() / "flat.steps").string() + "\n";
    HeadlessRunner runner(o, script(line.c_str()));
    input = &runner.game().world().input();
    // Read on either side of the script's change at 1 s: at 0.5 the command line's file still
    // plays, at 1.5 the script's has replaced it.
    runUntil(runner, 0.5);
    EXPECT_TRUE(input->hasAccelerometer());
    EXPECT_EQ(input->acceleration(), (engine::Vector3{1, 0, 0}));
    runUntil(runner, 1.5);
    EXPECT_EQ(input->acceleration(), (engine::Vector3{0, 0, -1}));
}

} // namespace
} // namespace paw::app

namespace paw::app {
namespace {

TEST_F(HeadlessRunnerTest, TheHeadlessScreenTakesThePortraitShapeWhenTheGameTurnsItAndLandscapeBack) {
    RunOptions o = options(3);
    o.screenWidth = 1024;
    o.screenHeight = 768;
    HeadlessRunner runner(o, std::nullopt);
    runUntil(runner, 0.1);
    engine::Screen::setOrientation(engine::ScreenOrientation::Portrait);
    // The new shape is taken up by a frame, so one is played after each turn before the size is
    // read.
    runner.frame();
    // Portrait keeps the height and takes nine sixteenths of it as the width: 768 * 9 / 16 = 432.
    // Turning back restores the 1024 from the options.
    EXPECT_EQ(engine::Screen::width(), 432);
    EXPECT_EQ(engine::Screen::height(), 768);
    engine::Screen::setOrientation(engine::ScreenOrientation::LandscapeLeft);
    runner.frame();
    EXPECT_EQ(engine::Screen::width(), 1024);
    EXPECT_EQ(engine::Screen::height(), 768);
}

} // namespace
} // namespace paw::app
