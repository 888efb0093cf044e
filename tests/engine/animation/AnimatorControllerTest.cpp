/*
 * Builds small controllers with AnimatorController::Builder and checks how an Animator runs them:
 * lookup by name, mistakes in the set-up, the precedence of transitions, and conditions. Apart
 * from the plain lookups, a test hands its controller to the fixture's animator with use(), sets
 * parameters, ticks the world with frames() and reads the current state's name. In the chains a
 * condition belongs to the transition added just before it, so the order of calls carries meaning.
 * A frame is 0.125 s and the states in those tests last at least 1 s, so one or two frames never
 * reach a state's end.
 */
#include "AnimatorFixture.hpp"

#include <ostream>
#include <string>

using namespace paw::engine;
using namespace paw::engine::test;

namespace {

using AnimatorControllerTest = AnimatorScene;

// A state given only a length has a clip of its own name, so "idle" is found both ways, while
// "open" plays "doorOpen" and only that name has a length. An unknown clip name gives 0 and not an
// error.
TEST_F(AnimatorControllerTest, ClipLengthsAreFoundByClipName) {
    use(AnimatorController::Builder()
            .state("open", AnimationClip("doorOpen", 0.75f))
            .state("idle", 2, true)
            .build());
    EXPECT_FLOAT_EQ(animator.clipLength("doorOpen"), 0.75f);
    EXPECT_FLOAT_EQ(animator.clipLength("idle"), 2);
    EXPECT_FLOAT_EQ(animator.clipLength("open"), 0); // a state name, not a clip name
    EXPECT_TRUE(animator.hasState("open"));
    EXPECT_FALSE(animator.hasState("doorOpen"));
}

TEST_F(AnimatorControllerTest, MistakesAreLeftOutAndTheRestStillWorks) {
    // Has to exist before the chain runs, since the mistakes are logged while the controller is
    // being built.
    CapturedLog log;
    auto controller = AnimatorController::Builder()
                          .state("a", 1)
                          .state("b", 1)
                          .state("c", 1)
                          .state("a", 5)
                          .defaultState("b")
                          .trigger("poke")
                          .transition("b", "c")
                          .when("poke", true) // a trigger tested as a bool
                          .transition("b", "nowhere")
                          .onTrigger("poke")
                          .transition("b", "a")
                          .onTrigger("poke")
                          .build();
    // One message each for the second state "a", the trigger tested as a bool and the transition
    // to a state that does not exist.
    EXPECT_EQ(log.count("AnimatorController.build"), 3);
    use(controller);
    EXPECT_EQ(animator.currentStateName(), "b");
    // The first "a" is kept, with its length of 1; the later one of 5 is dropped.
    EXPECT_FLOAT_EQ(animator.clipLength("a"), 1);
    animator.setTrigger("poke");
    frames(1);
    // The transition to "c" was added first. Had it stayed in without its faulty condition, it
    // would have been taken before this one.
    EXPECT_EQ(animator.currentStateName(), "a");
}

// One trigger suits all three transitions. "c" beats "b" although "b" was added earlier, because
// any-state transitions are looked at first, and it beats "d" because it was added before it.
TEST_F(AnimatorControllerTest, AnyStateTransitionsComeFirstInTheOrderAdded) {
    use(AnimatorController::Builder()
            .state("a", 1)
            .state("b", 1)
            .state("c", 1)
            .state("d", 1)
            .transition("a", "b")
            .onTrigger("go")
            .transitionFromAny("c")
            .onTrigger("go")
            .transitionFromAny("d")
            .onTrigger("go")
            .build());
    animator.setTrigger("go");
    frames(1);
    EXPECT_EQ(animator.currentStateName(), "c");
}

enum class Kind { Int, Float };
enum class Compare { Greater, Less, Equals };

// Both kinds share float fields. An Int case has its value cast to int, so it should be a whole
// number.
struct ConditionCase {
    Kind kind;
    Compare test;
    float threshold;
    float value;
    bool fires;
};
// GoogleTest prints the parameter of a failing case with this, as in "int 3 > 2"; without it the
// struct would show as raw bytes.
std::ostream& operator<<(std::ostream& os, const ConditionCase& c) {
    return os << (c.kind == Kind::Int ? "int " : "float ") << c.value
              << (c.test == Compare::Greater ? " > "
                  : c.test == Compare::Less  ? " < "
                                             : " == ")
              << c.threshold;
}

// AnimatorScene is already a test fixture, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class AnimatorConditionTest : public AnimatorScene, public ::testing::WithParamInterface<ConditionCase> {};

TEST_P(AnimatorConditionTest, ComparesTheParameterWithTheThreshold) {
    const ConditionCase c = GetParam();
    AnimatorController::Builder b;
    b.state("a", 1).state("b", 1);
    if (c.kind == Kind::Int)
        b.intParameter("n");
    else
        b.floatParameter("n");
    b.transition("a", "b");
    switch (c.test) {
    case Compare::Greater:
        b.whenGreater("n", c.threshold);
        break;
    case Compare::Less:
        b.whenLess("n", c.threshold);
        break;
    case Compare::Equals:
        b.whenEquals("n", c.threshold);
        break;
    }
    use(b.build());
    // Set after use(), when the controller that declares "n" is in place, and through the setter
    // that matches its declared type.
    if (c.kind == Kind::Int)
        animator.setInteger("n", static_cast<int>(c.value));
    else
        animator.setFloat("n", c.value);
    frames(1);
    EXPECT_EQ(animator.currentStateName(), c.fires ? "b" : "a");
}

// Greater and Less are strict: with a threshold of 2, the value 2 fires neither, while 3 and 1 do.
// The float values are exact in binary, so Equals can be tested without a tolerance.
INSTANTIATE_TEST_SUITE_P(Comparisons, AnimatorConditionTest,
                         ::testing::Values(ConditionCase{Kind::Int, Compare::Greater, 2, 2, false},
                                           ConditionCase{Kind::Int, Compare::Greater, 2, 3, true},
                                           ConditionCase{Kind::Int, Compare::Less, 2, 1, true},
                                           ConditionCase{Kind::Int, Compare::Less, 2, 2, false},
                                           ConditionCase{Kind::Int, Compare::Equals, 2, 2, true},
                                           ConditionCase{Kind::Int, Compare::Equals, 2, 3, false},
                                           ConditionCase{Kind::Float, Compare::Greater, 0.5f, 0.5f, false},
                                           ConditionCase{Kind::Float, Compare::Greater, 0.5f, 0.75f, true},
                                           ConditionCase{Kind::Float, Compare::Less, 0.5f, 0.25f, true},
                                           ConditionCase{Kind::Float, Compare::Equals, 0.5f, 0.5f, true},
                                           ConditionCase{Kind::Float, Compare::Equals, 0.5f, 0.25f, false}));

TEST_F(AnimatorControllerTest, BoolConditionsTestTheValueAndAllConditionsMustHold) {
    use(AnimatorController::Builder()
            .state("a", 1)
            .state("b", 1)
            .boolParameter("awake", true)
            .boolParameter("hungry")
            .transition("a", "b")
            .when("awake", false)
            .when("hungry", true)
            .build());
    animator.setBool("hungry", true);
    // "awake" starts as true, so its condition for false fails although "hungry" already holds;
    // the state stays "a" until both are met.
    frames(2);
    EXPECT_EQ(animator.currentStateName(), "a");
    animator.setBool("awake", false);
    frames(1);
    EXPECT_EQ(animator.currentStateName(), "b");
}

} // namespace
