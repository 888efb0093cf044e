// Each thing the world runs for the player is one action scope: whatever the hook makes of a scope
// (a save batch) holds for the whole press handler, timer callback, sequence step or update.
#include "engine/objects/ActionScope.hpp"
#include "engine/objects/Component.hpp"
#include "engine/objects/EventSystem.hpp"
#include "engine/objects/KeyboardTarget.hpp"
#include "engine/objects/World.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

using namespace paw::engine;

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Counts how deep the scopes are and how many outermost ones ended, failed or not.
struct Recorder : ActionScope::Hook {
    int depth = 0;
    int outermostEnds = 0;
    int failedEnds = 0;
    void begin() override { ++depth; }
    // Counts a failure at whatever depth it ends, but an outermost end only when the depth is back
    // at 0. The decrement is part of that test, so it must run exactly once per call.
    void end(bool failed) override {
        failedEnds += failed;
        outermostEnds += --depth == 0;
    }
};

struct ScopeFixture : ::testing::Test {
    Recorder recorder;
    World world;
    std::vector<std::string> insideScope; // what ran, and whether a scope was open then

    void SetUp() override { ActionScope::install(&recorder); }
    // The hook is installed for the whole process and points into this fixture, so it has to be
    // removed before the recorder is destroyed.
    void TearDown() override { ActionScope::install(nullptr); }
    void note(const std::string& what) {
        insideScope.push_back(what + (recorder.depth > 0 ? ":in" : ":out"));
    }
};

struct Player : Component, KeyboardTarget {
    ScopeFixture* f = nullptr;
    // Off at first, so that the opening tick leaves the list empty and later entries come from the
    // actions under test.
    bool updates = false;
    void update() override {
        if (updates) f->note("update");
    }
    void onKeyDown(std::string_view) override { f->note("press"); }
    void onTextInput(std::string_view) override {}
    // A sequence with two parts: the wait suspends it after "step1", and "step2" runs when the
    // world resumes it, which must open a scope of its own.
    Sequence steps() {
        f->note("step1");
        co_await wait(0.0f);
        f->note("step2");
    }
};

TEST_F(ScopeFixture, PressesTimersSequenceStepsAndUpdatesEachRunInsideAScope) {
    auto& player = world.createObject("player").addComponent<Player>();
    player.f = this;
    world.tick(kFrame);
    ASSERT_TRUE(insideScope.empty());

    // Makes the player the selected object, so that the key press pushed next is delivered to it.
    world.eventSystem().setSelected(&player.gameObject());
    world.input().push({InputEvent::Kind::KeyDown, 0, {}, "a"});
    player.invoke("later", 0, [this] { note("timer"); });
    world.startSequence(player, player.steps());
    player.updates = true;
    world.tick(kFrame);
    // A second tick gives the suspended sequence its chance to reach "step2".
    world.tick(kFrame);
    for (const char* what : {"press", "timer", "step1", "step2", "update"})
        EXPECT_NE(std::find(insideScope.begin(), insideScope.end(), std::string(what) + ":in"),
                  insideScope.end())
            << what;
    // The loop above shows that every kind of action ran inside a scope at least once; this one
    // shows that none of them also ran outside.
    for (const std::string& seen : insideScope)
        EXPECT_EQ(seen.substr(seen.size() - 3), ":in") << seen;
    EXPECT_EQ(recorder.depth, 0);
}

TEST_F(ScopeFixture, InnerScopesJoinTheOuterAndAnExceptionFailsIt) {
    {
        ActionScope outer;
        {
            ActionScope inner;
            EXPECT_EQ(recorder.depth, 2);
        }
        EXPECT_EQ(recorder.outermostEnds, 0) << "the inner scope only joined";
    }
    EXPECT_EQ(recorder.outermostEnds, 1);
    EXPECT_EQ(recorder.failedEnds, 0);

    try {
        // Destroyed while the exception unwinds the stack, which is how the scope comes to report
        // a failed end. The depth must still return to 0, or later scopes would never count as
        // outermost.
        ActionScope failing;
        throw std::runtime_error("write refused");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(recorder.failedEnds, 1);
    EXPECT_EQ(recorder.depth, 0);
}

TEST_F(ScopeFixture, APauseOrAQuitIsOneScopeForEveryComponent) {
    struct Saver : Component {
        ScopeFixture* f = nullptr;
        void onApplicationPause(bool paused) override {
            if (paused) f->note("pause");
        }
        void onApplicationQuit() override { f->note("quit"); }
    };
    for (int i = 0; i < 3; ++i)
        world.createObject("saver").addComponent<Saver>().f = this;
    world.quit();
    // Quitting pauses first, so three savers note two entries apiece. One scope per component
    // would end six outermost scopes instead of the two expected below.
    EXPECT_EQ(insideScope.size(), 6u);
    for (const std::string& seen : insideScope)
        EXPECT_EQ(seen.substr(seen.size() - 3), ":in") << seen;
    EXPECT_EQ(recorder.outermostEnds, 2) << "the pause's saves in one batch, the quit's in another";
}

} // namespace
