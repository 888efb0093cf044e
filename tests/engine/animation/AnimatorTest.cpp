/*
 * Drives an animator through a world ticked in fixed steps and checks which state it is in, how
 * far it has got, and what its events, hooks and curves did. A test describes states and
 * transitions with a builder, hands the result over with use(), then mixes parameter changes with
 * frames(). Triggers and bools move the animator in the next frame, while play() and a new
 * controller show at once. Expected values follow from the step: eight frames of 0.125 s make one
 * second. The time scale is set through a static call, so tests that change it put it back to 1.
 */
#include "AnimatorFixture.hpp"

#include "engine/objects/Time.hpp"
#include "engine/objects/Transform.hpp"

#include <ostream>
#include <string>
#include <vector>

using namespace paw::engine;
using namespace paw::engine::test;

namespace {

using AnimatorTest = AnimatorScene;

// Both transitions listen to the same trigger, so one "go" that was not used up by the move to "b"
// would carry the animator on to "c".
TEST_F(AnimatorTest, ATriggerTakesOneTransitionAndIsConsumed) {
    use(AnimatorController::Builder()
            .state("a", 1)
            .state("b", 1)
            .state("c", 1)
            .transition("a", "b")
            .onTrigger("go")
            .transition("b", "c")
            .onTrigger("go")
            .build());
    frames(2);
    EXPECT_EQ(animator.currentStateName(), "a");
    animator.setTrigger("go");
    frames(1);
    EXPECT_EQ(animator.currentStateName(), "b");
    // Four frames give a leftover trigger ample time to show, and 0.5 s does not reach the end of
    // "b".
    frames(4);
    EXPECT_EQ(animator.currentStateName(), "b");
    animator.setTrigger("go");
    frames(1);
    EXPECT_EQ(animator.currentStateName(), "c");
}

TEST_F(AnimatorTest, ATriggerStaysSetUntilAStateUsesItOrItIsReset) {
    auto controller = AnimatorController::Builder()
                          .state("a", 1)
                          .state("b", 1)
                          .state("c", 1)
                          .transition("a", "b")
                          .onTrigger("next")
                          .transition("b", "c")
                          .onTrigger("later")
                          .build();
    use(controller);
    // "a" has no transition on "later", so the trigger has to wait through these frames until "b"
    // can use it.
    animator.setTrigger("later");
    frames(3);
    animator.setTrigger("next");
    // Two frames leave room for two moves: "next" takes "a" to "b", then the waiting "later" takes
    // "b" to "c".
    frames(2);
    EXPECT_EQ(animator.currentStateName(), "c");

    // Nothing leads out of "c", so the rest can only end in "b" if setting the same controller
    // again puts the animator back in "a".
    use(controller);
    animator.setTrigger("later");
    animator.resetTrigger("later");
    animator.setTrigger("next");
    frames(3);
    EXPECT_EQ(animator.currentStateName(), "b");
}

TEST_F(AnimatorTest, AnAtEndTransitionWaitsForTheWholeState) {
    use(overlayBuilder().build());
    // Four frames of 0.125 s are exactly the 0.5 s of "in". Reaching the end does not leave the
    // state in that same frame; the fifth frame moves on and spends its whole 0.125 s in the 1 s
    // "idle", hence 0.125 below.
    frames(4);
    EXPECT_EQ(animator.currentStateName(), "in");
    EXPECT_FLOAT_EQ(animator.normalizedTime(), 1);
    frames(1);
    EXPECT_EQ(animator.currentStateName(), "idle");
    EXPECT_FLOAT_EQ(animator.normalizedTime(), 0.125f);
}

TEST_F(AnimatorTest, AnExitTimeWithAConditionNeedsBoth) {
    use(AnimatorController::Builder()
            .state("a", 1, true)
            .state("b", 1)
            .boolParameter("ready")
            .transition("a", "b")
            .exitTime(0.5f)
            .when("ready", true)
            .build());
    // Twelve frames are 1.5 loops, well past the exit time, so only the false bool still holds the
    // animator in "a".
    frames(12);
    EXPECT_EQ(animator.currentStateName(), "a");
    animator.setBool("ready", true);
    frames(1);
    EXPECT_EQ(animator.currentStateName(), "b");

    // Now the other way round: the bool is true from the start and the exit time is what holds the
    // transition back. Four frames land on 0.5 exactly and stay in "a"; the fifth leaves.
    use(AnimatorController::Builder()
            .state("a", 1)
            .state("b", 1)
            .boolParameter("ready", true)
            .transition("a", "b")
            .exitTime(0.5f)
            .when("ready", true)
            .build());
    frames(4);
    EXPECT_EQ(animator.currentStateName(), "a");
    frames(1);
    EXPECT_EQ(animator.currentStateName(), "b");
}

// The overlay's "out" ends by deactivating its object, whatever the frame length; the game reads the
// object's active flag as its lock, so it must not come early, late, or twice.
struct OutCase {
    float dt;
    // Frames until 0.5 s have passed, counting the one that takes the trigger: 4 at 0.125 s, but 1
    // at 3 s, since a frame cannot be split.
    int framesToEnd;
};
// GoogleTest prints a failing case through this operator; without it the parameter would show up
// as raw bytes.
std::ostream& operator<<(std::ostream& os, const OutCase& c) {
    return os << "dt " << c.dt;
}

// AnimatorScene is already a test class, so only the parameter interface is added; TestWithParam
// would bring in a second ::testing::Test base.
class AnimatorOverlayOutTest : public AnimatorScene, public ::testing::WithParamInterface<OutCase> {};

TEST_P(AnimatorOverlayOutTest, DeactivatesItsObjectWhenTheOutLengthHasPassed) {
    const OutCase c = GetParam();
    use(overlayBuilder().build());
    // Four frames play "in" to its end and two more run in "idle", so "out" is entered from a
    // settled overlay.
    frames(6);
    ASSERT_EQ(animator.currentStateName(), "idle");
    for (int i = 1; i < c.framesToEnd; ++i) {
        animator.setTrigger("out"); // repeated, as callers do; it must not restart the state
        frames(1, c.dt);
        EXPECT_EQ(animator.currentStateName(), "out");
        EXPECT_TRUE(object.activeSelf()) << "frame " << i;
    }
    // When framesToEnd is 1 the loop above is skipped, and this single frame has to enter "out",
    // run through it and deactivate the object.
    animator.setTrigger("out");
    frames(1, c.dt);
    EXPECT_FALSE(object.activeSelf());

    // Shown again it starts over, and the trigger left from before is gone.
    object.setActive(true);
    frames(1);
    EXPECT_EQ(animator.currentStateName(), "in");
    EXPECT_TRUE(object.activeSelf());
}

// 0.1f and 1.0f / 60 have no exact binary form, so those rows check that rounding in the summed
// time does not move the end by a frame. The last two rows reach or overshoot the end in the frame
// that enters the state.
INSTANTIATE_TEST_SUITE_P(FrameLengths, AnimatorOverlayOutTest,
                         ::testing::Values(OutCase{0.125f, 4}, OutCase{0.1f, 5}, OutCase{1.0f / 60, 30},
                                           OutCase{0.5f, 1}, OutCase{3.0f, 1}));

// One event by name and one by callback at the same time in a 1 s clip, run for `frames` of `dt`.
struct EventCase {
    bool loop;
    // A fraction of the clip, which equals seconds here because the clip lasts 1 s.
    float time;
    float dt;
    int frames;
    // How often each of the two handlers must have run by the end.
    int expected;
};
std::ostream& operator<<(std::ostream& os, const EventCase& c) {
    return os << (c.loop ? "loop" : "once") << " event at " << c.time << " dt " << c.dt << " x" << c.frames;
}

class AnimatorEventTest : public AnimatorScene, public ::testing::WithParamInterface<EventCase> {};

TEST_P(AnimatorEventTest, FiresOncePerPassThroughItsTime) {
    const EventCase c = GetParam();
    int named = 0;
    int called = 0;
    // Registered before any controller is set, and still called for the clip's event: named
    // handlers stay with the animator when a controller is put in.
    animator.onEvent("ping", animator, [&] { ++named; });
    use(AnimatorController::Builder()
            .state("s", AnimationClip("s", 1, c.loop)
                            .event(c.time, "ping")
                            .event(c.time, [&](Animator&) { ++called; }))
            .build());
    frames(c.frames, c.dt);
    EXPECT_EQ(named, c.expected);
    EXPECT_EQ(called, c.expected);
}

// On a loop, an event at 0 counts starts and one at 1 counts completed passes, so 3.25 s give four
// and three. In the last row the first frame runs from 0 to 1.6 and crosses 0.5 and 1.5, the
// second runs to 3.2 and crosses 2.5: three calls from two frames.
INSTANTIATE_TEST_SUITE_P(
    Passes, AnimatorEventTest,
    ::testing::Values(EventCase{false, 0, 0.25f, 12, 1},    // at entry
                      EventCase{false, 0.5f, 0.25f, 12, 1}, // landed on exactly
                      EventCase{false, 0.5f, 0.3f, 10, 1},  // stepped over
                      EventCase{false, 0.5f, 2.5f, 2, 1},   // jumped over in one frame
                      EventCase{false, 1, 0.25f, 12, 1},    // at the end, then the clip lingers
                      EventCase{true, 0, 0.25f, 13, 4},     // 3.25 loops: starts of 0, 1, 2, 3
                      EventCase{true, 0.5f, 0.25f, 13, 3}, EventCase{true, 1, 0.25f, 13, 3},
                      EventCase{true, 0.5f, 1.6f, 2, 3})); // several loops in one frame

// The handler belongs to a listener elsewhere in the scene; once that listener is destroyed its
// handler (and what it captured) is never called, even though the animator plays on.
TEST_F(AnimatorTest, AnEventWhoseOwnerWasDestroyedNeverRuns) {
    GameObject& listener = world.createObject("listener");
    // A plain component is enough as owner, since only its lifetime matters here.
    Component& owner = listener.addComponent<Component>();
    int heard = 0;
    animator.onEvent("ping", owner, [&] { ++heard; });
    use(AnimatorController::Builder().state("s", AnimationClip("s", 1, true).event(0.5f, "ping")).build());
    frames(8); // one second: one pass through the event
    ASSERT_EQ(heard, 1);
    world.destroy(listener);
    // Two more seconds take the loop past the event twice, so a handler that was still attached
    // would bring the count to 3.
    frames(16);
    EXPECT_EQ(heard, 1);
}

TEST_F(AnimatorTest, EventsPastOneThatDeactivatesWaitForTheNextEnable) {
    int late = 0;
    // Needed for the last check: a state that started over at 0 on enable would deactivate the
    // object again at 0.25 and never get to 0.75.
    animator.setKeepStateOnDisable(true);

    use(AnimatorController::Builder()
            .state("s", AnimationClip("s", 1).activeAt(0.25f, false).event(0.75f, [&](Animator&) { ++late; }))
            .build());
    // This one frame covers the whole clip, both the deactivation at 0.25 and the event at 0.75.
    // Playback has to stop at the first, or the event would run on an inactive object.
    frames(1, 1.0f);
    EXPECT_FALSE(object.activeSelf());
    EXPECT_EQ(late, 0);
    object.setActive(true);
    // Four frames are 0.5 s, just enough to get from 0.25 to the event at 0.75.
    frames(4);
    EXPECT_EQ(late, 1);
}

TEST_F(AnimatorTest, EnterAndExitHooksRunOncePerPassEvenWhenAFrameOverrunsTheState) {
    std::vector<std::string> log;
    // Builds a hook that logs its prefix and the state name. The returned lambda outlives this
    // call, so it copies the pointer "what" and refers only to the log, which belongs to the test.
    auto hook = [&](const char* what) {
        return
            [&log, what](Animator&, const std::string& state) { log.push_back(std::string(what) + state); };
    };
    use(AnimatorController::Builder()
            .state("a", 0.5f)
            .onEnter(hook("+"))
            .onExit(hook("-"))
            .state("b", 0.5f)
            .onEnter(hook("+"))
            .onExit(hook("-"))
            .transition("a", "b")
            .atEnd()
            .transition("b", "a")
            .atEnd()
            .build());
    // A 2 s frame is four times a state's length, yet the time left over is not carried into the
    // next state. The first frame plays "a" to its end, and the other three take one transition
    // apiece, which gives the three exit and enter pairs after "+a".
    frames(4, 2.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"+a", "-a", "+b", "-b", "+a", "-a", "+b"}));
}

TEST_F(AnimatorTest, AnExitHookThatPlaysAnotherStateWinsOverTheTransition) {
    std::vector<std::string> log;
    use(AnimatorController::Builder()
            .state("a", 1)
            .onExit([&](Animator& a, const std::string& s) {
                log.push_back("-" + s);
                // Called while the move to "b" is under way. The log shows that "b" is then never
                // entered and that leaving "a" this way does not run its exit hook a second time.
                a.play("c");
            })
            .state("b", 1)
            .onEnter([&](Animator&, const std::string& s) { log.push_back("+" + s); })
            .state("c", 1)
            .onEnter([&](Animator&, const std::string& s) { log.push_back("+" + s); })
            .transition("a", "b")
            .onTrigger("go")
            .build());
    animator.setTrigger("go");
    // The second frame checks that the dropped transition does not come back later and pull the
    // animator out of "c".
    frames(2);
    EXPECT_EQ(animator.currentStateName(), "c");
    EXPECT_EQ(log, (std::vector<std::string>{"-a", "+c"}));
}

TEST_F(AnimatorTest, TimeScaleZeroFreezesTimeTransitionsAndCurves) {
    use(AnimatorController::Builder()
            .state("idle", AnimationClip("idle", 1, true).position({{0, {0, 0, 0}}, {1, {8, 0, 0}}}))
            .state("out", 0.5f)
            .transitionFromAny("out")
            .onTrigger("out")
            .build());
    frames(2);
    const float before = animator.normalizedTime();
    const float x = object.transform().localPosition().x;
    Time::setTimeScale(0);
    // Set while time stands still: the trigger must neither act now nor get lost, since the frame
    // after the scale returns to 1 has to use it.
    animator.setTrigger("out");
    frames(10);
    EXPECT_EQ(animator.currentStateName(), "idle");
    // Compared exactly rather than nearly, because a frozen frame must not touch the value at all.
    EXPECT_EQ(animator.normalizedTime(), before);
    EXPECT_EQ(object.transform().localPosition().x, x);
    Time::setTimeScale(1);
    frames(1);
    EXPECT_EQ(animator.currentStateName(), "out");
}

// The three factors multiply: two frames are 0.25 s, so a state speed of 3 gives 0.75 and a zero
// in one factor gives 0.
struct ClockCase {
    float timeScale;
    float animatorSpeed;
    float stateSpeed;
    float expected; // normalised time after two frames of a 1 s clip
};
std::ostream& operator<<(std::ostream& os, const ClockCase& c) {
    return os << "scale " << c.timeScale << " speed " << c.animatorSpeed << " state " << c.stateSpeed;
}

class AnimatorClockTest : public AnimatorScene, public ::testing::WithParamInterface<ClockCase> {};

TEST_P(AnimatorClockTest, AdvancesByScaledTimeTimesBothSpeeds) {
    const ClockCase c = GetParam();
    use(AnimatorController::Builder().state("s", 1, true).speed(c.stateSpeed).build());
    Time::setTimeScale(c.timeScale);
    animator.setSpeed(c.animatorSpeed);
    frames(2);
    // Put back before the checks, because the scale does not belong to this test's world and could
    // slow or freeze the tests that follow.
    Time::setTimeScale(1);
    EXPECT_FLOAT_EQ(animator.normalizedTime(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Speeds, AnimatorClockTest,
                         ::testing::Values(ClockCase{1, 1, 1, 0.25f}, ClockCase{0.5f, 1, 1, 0.125f},
                                           ClockCase{0, 1, 1, 0}, ClockCase{1, 2, 1, 0.5f},
                                           ClockCase{1, 0, 1, 0}, ClockCase{1, 1, 3, 0.75f}));

TEST_F(AnimatorTest, ADisabledAnimatorStandsStill) {
    use(overlayBuilder().build());
    // Lets the half-played "in" survive being switched off and on, so the last frame goes on from
    // 0.5 to 0.75.
    animator.setKeepStateOnDisable(true);
    frames(2);
    animator.setEnabled(false);
    frames(6);
    EXPECT_EQ(animator.currentStateName(), "in");
    EXPECT_FLOAT_EQ(animator.normalizedTime(), 0.5f);
    animator.setEnabled(true);
    frames(1);
    EXPECT_FLOAT_EQ(animator.normalizedTime(), 0.75f);
}

// Whether the state is kept, followed by the state, normalised time and bool expected right after
// the object is active again.
struct KeepCase {
    bool keep;
    const char* state;
    float time;
    bool happy;
};
std::ostream& operator<<(std::ostream& os, const KeepCase& c) {
    return os << (c.keep ? "keep" : "reset");
}

class AnimatorKeepStateTest : public AnimatorScene, public ::testing::WithParamInterface<KeepCase> {};

TEST_P(AnimatorKeepStateTest, DeactivationResetsOrResumesAtTheNextEnable) {
    const KeepCase c = GetParam();
    use(overlayBuilder().boolParameter("happy").build());
    animator.setKeepStateOnDisable(c.keep);
    frames(6); // "in" ends at 4, so "idle" is a quarter through
    animator.setBool("happy", true);
    object.setActive(false);
    frames(3);
    object.setActive(true);
    // Read before another frame runs, so the reset or the resumption must already be complete when
    // setActive() returns.
    EXPECT_EQ(animator.currentStateName(), c.state);
    EXPECT_FLOAT_EQ(animator.normalizedTime(), c.time);
    EXPECT_EQ(animator.getBool("happy"), c.happy);
    frames(1);
    // One frame adds 0.125 s divided by the length of the current state: the kept "idle" lasts 1 s
    // and goes to 0.375, the restarted "in" lasts 0.5 s and goes to 0.25.
    EXPECT_FLOAT_EQ(animator.normalizedTime(), c.time + 0.125f / (c.keep ? 1 : 0.5f));
}

INSTANTIATE_TEST_SUITE_P(Both, AnimatorKeepStateTest,
                         ::testing::Values(KeepCase{false, "in", 0, false},
                                           KeepCase{true, "idle", 0.25f, true}));

TEST_F(AnimatorTest, CurvesDriveTheTransformAndAlphaOverNormalisedTime) {
    use(AnimatorController::Builder()
            .state("grow", AnimationClip("grow", 1)
                               .position({{0, {0, 0, 0}}, {1, {10, 0, 0}}})
                               .scale({{0, {1, 1, 1}}, {1, {3, 3, 3}}})
                               .alpha({{0, 1}, {1, 0}}))
            .state(
                "bob",
                AnimationClip("bob", 1, true).position({{0, {0, 0, 0}}, {0.5f, {0, 4, 0}}, {1, {0, 0, 0}}}))
            .transition("grow", "bob")
            .onTrigger("bob")
            .build());
    // A quarter of the way: x is 10 * 0.25 = 2.5, scale is 1 + 2 * 0.25 = 1.5 and alpha is 1 -
    // 0.25 = 0.75.
    frames(2);
    EXPECT_EQ(object.transform().localPosition(), Vector3(2.5f, 0, 0));
    EXPECT_EQ(object.transform().localScale(), Vector3(1.5f, 1.5f, 1.5f));
    EXPECT_FLOAT_EQ(animator.alpha(), 0.75f);
    frames(20); // past the end the last key holds
    EXPECT_EQ(object.transform().localPosition(), Vector3(10, 0, 0));
    EXPECT_FLOAT_EQ(animator.alpha(), 0);

    animator.setTrigger("bob");
    frames(10); // 1.25 loops of a looping clip: a quarter into the second one
    // A quarter is halfway between the keys at 0 and 0.5, so y is 2. The frame that takes the
    // trigger already counts towards "bob"; without it y would be 1.
    EXPECT_EQ(object.transform().localPosition(), Vector3(0, 2, 0));
}

TEST_F(AnimatorTest, PlayEntersAStateAtATimeAndSkipsEarlierEvents) {
    int early = 0;
    int late = 0;
    use(AnimatorController::Builder()
            .state("a", 1)
            .state("b", AnimationClip("b", 2)
                            .event(0.25f, [&](Animator&) { ++early; })
                            .event(0.75f, [&](Animator&) { ++late; }))
            .build());
    // Takes effect without a frame. Starting at 0.5 puts the event at 0.25 behind the playhead,
    // and it must not be made up for.
    animator.play("b", 0.5f);
    EXPECT_EQ(animator.currentStateName(), "b");
    frames(8); // 1 s of a 2 s clip
    EXPECT_FLOAT_EQ(animator.normalizedTime(), 1);
    EXPECT_EQ(early, 0);
    EXPECT_EQ(late, 1);
}

TEST_F(AnimatorTest, AnimatorsSharingAControllerKeepTheirOwnStateAndParameters) {
    auto controller = overlayBuilder().build();
    use(controller);
    // Both animators hold the same controller object, so anything stored in it while playing would
    // leak from one to the other.
    auto& other = world.createObject("other").addComponent<Animator>(controller);
    frames(6);
    animator.setTrigger("out");
    frames(1);
    EXPECT_EQ(animator.currentStateName(), "out");
    EXPECT_EQ(other.currentStateName(), "idle");
    // Long enough for "out" to end and deactivate its own object while the other overlay keeps
    // looping.
    frames(10);
    EXPECT_EQ(other.currentStateName(), "idle");
}

TEST_F(AnimatorTest, UnknownNamesWarnOnceAndChangeNothing) {
    use(overlayBuilder().boolParameter("happy").build());
    frames(1);
    CapturedLog log;
    // Three rounds show that a warning is given once per name and not per call; two different
    // names passed to setBool still get one warning each.
    for (int i = 0; i < 3; ++i) {
        animator.setBool("missing", true);
        animator.setBool("out", true); // a trigger, not a bool
        animator.setFloat("happy", 2); // a bool, not a float
        animator.play("nowhere");
    }
    EXPECT_EQ(log.count("Animator.setBool: no bool parameter 'missing'"), 1);
    EXPECT_EQ(log.count("Animator.setBool: no bool parameter 'out'"), 1);
    EXPECT_EQ(log.count("Animator.setFloat: no float parameter 'happy'"), 1);
    EXPECT_EQ(log.count("Animator.play: no state 'nowhere'"), 1);
    // The float 2 must not be turned into a true bool.
    EXPECT_FALSE(animator.getBool("happy"));
    // Had setBool() set the trigger "out", the transition from any state would be taken in this
    // frame. Two frames in all are 0.25 s, so "in" has not ended by itself.
    frames(1);
    EXPECT_EQ(animator.currentStateName(), "in");
}

TEST_F(AnimatorTest, ReplacingTheControllerStartsItsDefaultStateWithItsDefaults) {
    use(overlayBuilder().boolParameter("happy").build());
    frames(6);
    animator.setBool("happy", true);
    use(AnimatorController::Builder()
            .state("rest", 1)
            .state("run", 1)
            .boolParameter("happy", true)
            .defaultState("run")
            .build());
    // Checked without a frame in between, so setting the controller enters the state by itself.
    // "run" was added second, which means defaultState() decides and not the order of the states.
    EXPECT_EQ(animator.currentStateName(), "run");
    EXPECT_EQ(animator.normalizedTime(), 0);
    EXPECT_TRUE(animator.getBool("happy"));
}

} // namespace
