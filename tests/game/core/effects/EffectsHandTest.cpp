/*
 * Checks how the helper hand is shown, timed out and hidden, and how hiding it affects other
 * motions that follow a target. The room holds two targets at known positions, and tests step time
 * around the lifespan given to each showing. The last test covers the Zaru queries, which must
 * report absence without creating anything.
 */
#include "tests/game/core/effects/EffectsFixture.hpp"

namespace paw::test {
namespace {

using engine::Vector3;

struct EffectsHand : EffectsFixture {
    static constexpr double kOut = 0.3; // the hand's exit animation

    void SetUp() override {
        // Must run first: the room is loaded into a game whose effects service already exists.
        EffectsFixture::SetUp();
        loadScene("Room", [](engine::World& w) {
            w.createObject("TargetA").transform().setPosition({4, 2, 0});
            w.createObject("TargetB").transform().setPosition({-3, 1, 0});
        });
    }
    void point(std::string_view target, float lifeSpan) {
        // Only the target and the lifespan vary between tests. A lifespan of 0 starts no timer.
        fx().showHandHelperIn(nullptr, game.find(target), false, lifeSpan, false, false, 0, 0);
    }
    engine::GameObject& hand() { return *fx().handHelper; }
};

TEST_F(EffectsHand, FirstLifespanHidesTheHandWhereverItPointsThen) {
    point("TargetA", 3);
    EXPECT_EQ(hand().tag(), effectNames::handHelperTag);
    game.advance(1);
    point("TargetB", 0);
    // 2.9 s after the first showing, just short of its 3 s lifespan. The later step reaches 3 s,
    // then allows for the 0.3 s exit and two frames.
    game.advance(1.9);
    EXPECT_TRUE(hand().activeSelf()) << "the second showing has no lifespan of its own";
    EXPECT_EQ(fx().lifeSpanPrevious, 0);
    game.advance(0.1 + kOut + 2 * kFrame);
    EXPECT_FALSE(hand().activeSelf()) << "hidden by the first showing's timer";
}

TEST_F(EffectsHand, ShowingAgainOnTheSameSpotSlidesInAndDropsTheOldLifespan) {
    point("TargetA", 2);
    game.advance(1);
    ASSERT_EQ(hand().transform().position(), (Vector3{4, 2, 0})) << "arrived";
    point("TargetA", 0);
    ASSERT_EQ(motions().size(), 1u);
    // The target at (4, 2, 0) times 1.5 gives (6, 3, 0).
    EXPECT_EQ(motions()[0]->startPos, (Vector3{6, 3, 0})) << "from 1.5 times its position";
    // Four seconds after the first showing, far beyond its 2 s lifespan plus the exit.
    game.advance(3);
    EXPECT_TRUE(hand().activeSelf());
    EXPECT_EQ(hand().transform().position(), (Vector3{4, 2, 0}));
}

TEST_F(EffectsHand, HidingStopsEveryFollowingMotion) {
    engine::GameObject& cloud = object("Cloud");
    engine::GameObject& target = object("Target", {2, 2, 0});
    // A motion unrelated to the hand, which shows that hiding the hand reaches beyond the hand's
    // own motion.
    fx().startLerpingNewObjectContinous(&cloud, {}, &target.transform(), 0, 0, false, 0.2f);
    point("TargetA", 0);
    game.advance(0.5);
    fx().hideHandHelper();
    game.frame();
    // The cloud has already arrived, so only a motion still following would carry it away from (2,
    // 2, 0).
    target.transform().setPosition({-5, -5, 0});
    game.frame();
    EXPECT_EQ(cloud.transform().position(), (Vector3{2, 2, 0})) << "no longer follows";
    game.advance(kOut + kFrame);
    EXPECT_FALSE(hand().activeSelf());

    point("TargetB", 0);
    EXPECT_TRUE(hand().activeSelf()) << "shown again after its exit";
    fx().hideHandHelperNow();
    // No frame runs in between: this way of hiding skips the exit animation.
    EXPECT_FALSE(hand().activeSelf());
}

TEST_F(EffectsHand, TutorialQuestionDoesNotMakeZaru) {
    EXPECT_FALSE(fx().checkIfTutorialIsRunning());
    EXPECT_FALSE(fx().isZaruPresent());
    EXPECT_EQ(fx().getZaruTransform(), nullptr);
    fx().zaruScriptGet();
    EXPECT_FALSE(fx().isZaruPresent()) << "Zaru waits hidden until something brings it in";
    fx().zaruEnableGameObject();
    EXPECT_TRUE(fx().isZaruPresent());
    ASSERT_NE(fx().getZaruTransform(), nullptr);
    // The transform handed out belongs to a child of the main object, not to the main object
    // itself.
    EXPECT_EQ(fx().getZaruTransform()->parent(), &fx().zaruMainObject->transform());
}

} // namespace
} // namespace paw::test
