/*
 * Checks coroutine sequences driven by a World: startSequence runs a body at once up to its first
 * wait, and later ticks resume it when that wait is over. Runner supplies bodies that log their
 * progress, and the fixture ticks the world in frames of 1/60 s. The tests also follow the ways a
 * sequence can be cut short, using runningSequences and a guard object to see that its coroutine
 * frame is freed.
 */
#include "engine/objects/Component.hpp"
#include "engine/objects/Time.hpp"
#include "engine/objects/World.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace paw::engine;

namespace {

constexpr float kFrame = 1.0f / 60.0f;

struct Log {
    std::vector<std::string> lines;
};

// Counts how many frames of a sequence were destroyed, to show nothing leaks or runs twice.
struct FrameGuard {
    // Shared with the test, so the count can still be read after the coroutine frame is gone.
    std::shared_ptr<int> destroyed;
    ~FrameGuard() {
        if (destroyed) ++*destroyed;
    }
};

struct Runner : Component {
    Log* log = nullptr;

    // The tag is taken by value so that the coroutine frame owns a copy; a reference to the
    // caller's temporary would dangle after the first suspension.
    Sequence steps(std::string tag, float delay) {
        log->lines.push_back(tag + ":begin");
        co_await wait(delay);
        log->lines.push_back(tag + ":end");
    }
    Sequence outer() {
        log->lines.push_back("outer:begin");
        co_await steps("inner", 0.1f);
        log->lines.push_back("outer:after-inner");
        co_await steps("inner2", 0.0f);
        log->lines.push_back("outer:end");
    }
    Sequence guarded(std::shared_ptr<int> destroyed) {
        // The guard lives in the coroutine frame, so destroying a suspended sequence runs its
        // destructor even though the code after the wait is never reached.
        FrameGuard guard{destroyed};
        co_await wait(100.0f);
        log->lines.push_back("guarded:never");
    }
    Sequence loadSceneDelayed(std::string name) {
        co_await wait(0.65f);
        world().loadScene(name);
        // The load is only requested above; these two frames let it take place before the active
        // scene's name is read.
        co_await nextFrame();
        co_await nextFrame();
        log->lines.push_back("after-load:" + world().activeSceneName());
    }
};

struct SequenceFixture : ::testing::Test {
    Log log;
    World world;
    // Members are initialised in declaration order, so world has to come before obj, and obj
    // before runner.
    GameObject& obj = world.createObject("runner");
    Runner& runner = obj.addComponent<Runner>();

    SequenceFixture() { runner.log = &log; }
    void frames(int n) {
        for (int i = 0; i < n; ++i) world.tick(kFrame);
    }
    bool logged(const std::string& line) const {
        return std::find(log.lines.begin(), log.lines.end(), line) != log.lines.end();
    }
};

TEST_F(SequenceFixture, RunsToTheFirstWaitAtOnceAndResumesAfterTheDelay) {
    runner.startSequence(runner.steps("s", 0.5f));
    EXPECT_EQ(log.lines, (std::vector<std::string>{"s:begin"}));
    // 25 frames are about 0.42 s, short of the 0.5 s delay; ten more make about 0.58 s.
    frames(25);
    EXPECT_FALSE(logged("s:end"));
    frames(10);
    EXPECT_TRUE(logged("s:end"));
    EXPECT_EQ(world.runningSequences(), 0u);
}

TEST_F(SequenceFixture, WaitZeroAndNextFrameResumeInALaterFrame) {
    runner.startSequence(runner.steps("zero", 0.0f));
    EXPECT_FALSE(logged("zero:end"));
    frames(1);
    EXPECT_TRUE(logged("zero:end"));
}

TEST_F(SequenceFixture, AwaitingANestedSequenceResumesWhenItEnds) {
    runner.startSequence(runner.outer());
    EXPECT_EQ(log.lines, (std::vector<std::string>{"outer:begin", "inner:begin"}));
    // Seven frames are about 0.117 s, past the inner 0.1 s wait. The zero wait of inner2 still
    // needs a later frame, hence the two frames below.
    frames(7);
    EXPECT_TRUE(logged("inner:end"));
    EXPECT_TRUE(logged("outer:after-inner"));
    frames(2);
    EXPECT_EQ(log.lines.back(), "outer:end");
    EXPECT_EQ(world.runningSequences(), 0u);
}

TEST_F(SequenceFixture, TimeScaleZeroFreezesScaledWaitsButNotRealtimeOnes) {
    struct Realtime : Component {
        bool done = false;
        Sequence run() {
            co_await waitRealtime(0.1f);
            done = true;
        }
    };
    auto& rt = obj.addComponent<Realtime>();
    runner.startSequence(runner.steps("scaled", 0.1f));
    rt.startSequence(rt.run());
    Time::setTimeScale(0);
    // At scale 0 these frames add 0.5 s of real time but no scaled time, so only the realtime wait
    // runs out.
    frames(30);
    EXPECT_TRUE(rt.done);
    EXPECT_FALSE(logged("scaled:end"));
    Time::setTimeScale(1);
    frames(10);
    EXPECT_TRUE(logged("scaled:end"));
}

TEST_F(SequenceFixture, WaitUntilChecksEachFrame) {
    bool ready = false;
    struct Waiter : Component {
        // A local struct can't use the test's local variables, so it gets a pointer to the flag,
        // which the condition reads anew on each check.
        bool* ready = nullptr;
        int resumed = 0;
        Sequence run() {
            co_await waitUntil([this] { return *ready; });
            ++resumed;
        }
    };
    auto& w = obj.addComponent<Waiter>();
    w.ready = &ready;
    w.startSequence(w.run());
    frames(5);
    EXPECT_EQ(w.resumed, 0);
    ready = true;
    frames(1);
    EXPECT_EQ(w.resumed, 1);
}

TEST_F(SequenceFixture, DeactivatingTheObjectStopsItsSequencesButDisablingTheComponentDoesNot) {
    auto destroyed = std::make_shared<int>(0);
    runner.startSequence(runner.steps("survives-disable", 0.1f));
    runner.setEnabled(false);
    frames(10);
    EXPECT_TRUE(logged("survives-disable:end"));

    runner.setEnabled(true);
    runner.startSequence(runner.guarded(destroyed));
    runner.startSequence(runner.steps("stopped", 0.1f));
    obj.setActive(false);
    // The suspended frames are destroyed inside setActive itself, with no tick in between, and
    // activating the object again doesn't bring them back.
    EXPECT_EQ(*destroyed, 1);
    EXPECT_EQ(world.runningSequences(), 0u);
    obj.setActive(true);
    frames(10);
    EXPECT_FALSE(logged("stopped:end"));
}

TEST_F(SequenceFixture, DestroyingTheObjectWhileSuspendedFreesTheFrames) {
    auto destroyed = std::make_shared<int>(0);
    runner.startSequence(runner.guarded(destroyed));
    world.destroy(obj);
    frames(1);
    EXPECT_EQ(*destroyed, 1);
    EXPECT_EQ(world.runningSequences(), 0u);
    frames(5);
    EXPECT_FALSE(logged("guarded:never"));
}

TEST_F(SequenceFixture, StopSequenceAndStartOnInactiveObject) {
    auto destroyed = std::make_shared<int>(0);
    SequenceHandle h = runner.startSequence(runner.guarded(destroyed));
    ASSERT_TRUE(h.valid());
    runner.stopSequence(h);
    EXPECT_EQ(*destroyed, 1);

    obj.setActive(false);
    // On an inactive object the handle is invalid and the body isn't even entered, so no begin
    // line appears.
    EXPECT_FALSE(runner.startSequence(runner.steps("inactive", 0.0f)).valid());
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(SequenceFixture, ASequenceThatDeactivatesItsOwnObjectEndsSafely) {
    struct SelfStopper : Component {
        int after = 0;
        Sequence run() {
            co_await nextFrame();
            gameObject().setActive(false);
            ++after; // the frame is torn down once this step returns, not under it
            co_await nextFrame();
            ++after;
        }
    };
    auto& s = obj.addComponent<SelfStopper>();
    s.startSequence(s.run());
    // The first resumption deactivates the object and counts to 1; the remaining frames would show
    // it if the sequence ran on past its second wait.
    frames(3);
    EXPECT_EQ(s.after, 1);
    EXPECT_EQ(world.runningSequences(), 0u);
}

TEST_F(SequenceFixture, PersistentObjectsSequenceSurvivesTheSceneLoadItRequested) {
    world.registerScene("first", [](World&) {});
    world.registerScene("second", [](World& w) { w.createObject("second-root"); });
    // Keeps the runner, and with it the waiting sequence, through the scene change; scene-only
    // isn't kept and goes with its guard.
    world.dontDestroyOnLoad(obj);
    auto& sceneObject = world.createObject("scene-only");
    auto destroyed = std::make_shared<int>(0);
    auto& sceneRunner = sceneObject.addComponent<Runner>();
    sceneRunner.log = &log;
    sceneRunner.startSequence(sceneRunner.guarded(destroyed));

    runner.startSequence(runner.loadSceneDelayed("second"));
    // The 0.65 s wait takes about 39 frames, so 60 leave room for the load and the two frames
    // after it.
    frames(60);
    EXPECT_EQ(world.activeSceneName(), "second");
    EXPECT_TRUE(logged("after-load:second"));
    EXPECT_EQ(*destroyed, 1);
    EXPECT_EQ(world.find("scene-only"), nullptr);
    EXPECT_NE(world.find("runner"), nullptr);
}

} // namespace
