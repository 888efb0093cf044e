/*
 * Checks the named timers of a component, which fire inside World::tick and follow scaled time.
 * The fixture ticks one probe object and gathers a label from each callback, so the order and
 * number of calls can be compared. Timers belong to the component that made them: they go on while
 * it is disabled or its object inactive, and end when the object is destroyed.
 */
#include "engine/objects/Component.hpp"
#include "engine/objects/Time.hpp"
#include "engine/objects/World.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace paw::engine;

namespace {

constexpr float kFrame = 1.0f / 60.0f;

struct Probe : Component {};

struct TimerFixture : ::testing::Test {
    World world;
    GameObject& obj = world.createObject("probe");
    Probe& probe = obj.addComponent<Probe>();
    std::vector<std::string> calls;

    void frames(int n) {
        for (int i = 0; i < n; ++i)
            world.tick(kFrame);
    }
    auto record(std::string what) {
        // The label is copied into the closure because the timer calls it long after record has
        // returned.
        return [this, what] { calls.push_back(what); };
    }
};

TEST_F(TimerFixture, TwoInvokesOfOneNameMakeTwoCallsAndCancelDropsBoth) {
    probe.invoke("showNoInternet", 0.1f, record("a"));
    probe.invoke("showNoInternet", 0.1f, record("b"));
    frames(10);
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b"}));

    calls.clear();
    probe.invoke("showNoInternet", 0.1f, record("a"));
    probe.invoke("showNoInternet", 0.2f, record("b"));
    probe.invoke("other", 0.2f, record("other"));
    EXPECT_TRUE(probe.isInvoking("showNoInternet"));
    probe.cancelInvoke("showNoInternet");
    EXPECT_FALSE(probe.isInvoking("showNoInternet"));
    // 20 frames are about 0.33 s, so both cancelled timers would have come due by now.
    frames(20);
    EXPECT_EQ(calls, (std::vector<std::string>{"other"}));
}

TEST_F(TimerFixture, KeepsFiringWhileDisabledOrInactiveAndEndsWithTheObject) {
    int count = 0;
    probe.invokeRepeating("tick", 0.0f, 0.1f, [&] { ++count; });
    probe.setEnabled(false);
    // 13 frames are about 0.217 s, room for calls near 0, 0.1 and 0.2 s; asking for at least two
    // keeps rounding in the frame sums from deciding the result.
    frames(13);
    int whileDisabled = count;
    EXPECT_GE(whileDisabled, 2);

    obj.setActive(false);
    frames(13);
    int whileInactive = count;
    EXPECT_GE(whileInactive - whileDisabled, 2);

    world.destroy(obj);
    frames(1);
    // Taken after the tick that follows destroy; the 30 frames after it cover five periods in
    // which nothing may fire.
    int atDestroy = count;
    frames(30);
    EXPECT_EQ(count, atDestroy);
    EXPECT_EQ(world.timers().size(), 0u);
}

TEST_F(TimerFixture, TimeScaleZeroFreezesTimers) {
    probe.invoke("later", 0.5f, record("fired"));
    // Uses up 0.25 s of the 0.5 s delay. The 600 frozen frames add nothing, and the last 20 give
    // about 0.33 s, enough for the rest.
    frames(15);
    Time::setTimeScale(0);
    frames(600);
    EXPECT_TRUE(calls.empty());
    Time::setTimeScale(1);
    frames(20);
    EXPECT_EQ(calls.size(), 1u);
}

TEST_F(TimerFixture, RepeatingTimerCanCancelItself) {
    int count = 0;
    probe.invokeRepeating("countdown", 0.0f, 0.05f, [&] {
        // Cancels the timer from inside its own callback, so the entry must be able to go while it
        // is being fired. One second would otherwise hold about 20 calls.
        if (++count == 3) probe.cancelInvoke("countdown");
    });
    frames(60);
    EXPECT_EQ(count, 3);
    EXPECT_FALSE(probe.isInvoking("countdown"));
}

TEST_F(TimerFixture, DelayZeroFiresInTheNextFramesPass) {
    probe.invoke("now", 0.0f, record("first"));
    frames(1);
    EXPECT_EQ(calls.size(), 1u);

    // Scheduled from inside a timer pass: not in this pass, in the next.
    probe.invoke("chain", 0.0f, [&] {
        calls.push_back("outer");
        probe.invoke("inner", 0.0f, record("inner"));
    });
    frames(1);
    EXPECT_EQ(calls.back(), "outer");
    frames(1);
    EXPECT_EQ(calls.back(), "inner");
}

TEST_F(TimerFixture, DueInOneFrameFireByDueTimeThenBySchedulingOrder) {
    probe.invoke("c", 0.03f, record("c-later"));
    probe.invoke("a", 0.01f, record("a-early"));
    probe.invoke("b1", 0.02f, record("b1"));
    probe.invoke("b2", 0.02f, record("b2"));
    // One long tick makes all four due together: 0.01 comes first, the two at 0.02 keep their
    // scheduling order, and 0.03 comes last although it was scheduled first.
    world.tick(0.1f);
    EXPECT_EQ(calls, (std::vector<std::string>{"a-early", "b1", "b2", "c-later"}));
}

TEST_F(TimerFixture, CancelAllStopsEveryTimerOfTheComponentOnly) {
    // A second component of the same type on the same object, with its own timer named x:
    // cancelling must go by component, not by object or name.
    auto& otherProbe = obj.addComponent<Probe>();
    probe.invoke("x", 0.1f, record("x"));
    probe.invokeRepeating("y", 0.1f, 0.1f, record("y"));
    otherProbe.invoke("x", 0.1f, record("other"));
    probe.cancelInvoke();
    EXPECT_FALSE(probe.isInvoking());
    frames(20);
    EXPECT_EQ(calls, (std::vector<std::string>{"other"}));
}

} // namespace

namespace {

// Many owners, as a scene has: destroying all but one of them in one frame, with their timers and
// sequences pending, leaves only the survivor's running.
Sequence ticking(std::vector<std::string>& calls, std::string who) {
    // The loop has no end of its own, so the sequence lasts until it is stopped from outside, here
    // by the destruction of its object.
    for (;;) {
        co_await wait(0.1f);
        calls.push_back(who + ":step");
    }
}

TEST_F(TimerFixture, TimersAndSequencesOfDestroyedComponentsNeverFire) {
    std::vector<GameObject*> objects;
    for (int i = 0; i < 20; ++i) {
        GameObject& o = world.createObject("o" + std::to_string(i));
        auto& p = o.addComponent<Probe>();
        const std::string who = std::to_string(i);
        p.invoke("once", 0.5f, record(who + ":once"));
        p.invokeRepeating("again", 0.1f, 0.1f, record(who + ":again"));
        p.startSequence(ticking(calls, who));
        objects.push_back(&o);
    }
    frames(10); // the one-shots still pending
    for (int i = 1; i < 20; ++i)
        world.destroy(*objects[i]);
    frames(1);
    // Drops the calls made before and during the destruction, so whatever is found below fired
    // later.
    calls.clear();
    frames(40);
    for (const std::string& c : calls)
        EXPECT_EQ(c.substr(0, 2), "0:") << c << " fired after its object was destroyed";
    EXPECT_NE(std::find(calls.begin(), calls.end(), "0:once"), calls.end()) << "the survivor's one-shot";
    EXPECT_NE(std::find(calls.begin(), calls.end(), "0:again"), calls.end()) << "the survivor's timer";
    EXPECT_NE(std::find(calls.begin(), calls.end(), "0:step"), calls.end()) << "the survivor's sequence";
    // About 0.85 s have passed, so the survivor's one-shot has fired and only its repeating timer
    // is left.
    EXPECT_EQ(world.timers().size(), 1u);
    EXPECT_EQ(world.runningSequences(), 1u);
}

} // namespace
