/*
 * Checks the motions that lerpingGlobal runs, which carry an object to a fixed point or after a
 * moving Transform. A fixed motion leaves motions() when its time is up or its object is gone; a
 * following one stays until it is cleared or the scene changes. Timing is checked to the frame:
 * game.frame() makes one step, and advancing by a time less kFrame stops one step short of it.
 */
#include "tests/game/core/effects/EffectsFixture.hpp"

namespace paw::test {
namespace {

using engine::Vector3;

struct LerpMotion : EffectsFixture {};

// The end is the target plus the offset: {10, -1, 5} with 0 and 1 added to x and y gives {10, 0,
// 5}.
TEST_F(LerpMotion, FixedMotionEasesThereAndEndsExactlyOnTime) {
    engine::GameObject& box = object("Box");
    fx().startLerpingNewObject(&box, {0, 0, 0}, {10, -1, 5}, 0, 1, 1);

    game.frame();
    EXPECT_EQ(box.transform().position().z, 5) << "z takes its end at once";
    EXPECT_GT(box.transform().position().x, 0);
    // The frame above already used one step, so this reaches 0.5 s. The next advance stops one
    // step before 1 s, where the motion must still be listed, and a single frame then ends it.
    game.advance(0.5 - kFrame);
    EXPECT_NEAR(box.transform().position().x, 5, 1e-3) << "halfway in time is halfway on the eased path";
    game.advance(0.5 - kFrame);
    ASSERT_EQ(motions().size(), 1u) << "not before its time";
    game.frame();
    EXPECT_EQ(box.transform().position(), (Vector3{10, 0, 5})) << "the offset is part of the end";
    EXPECT_TRUE(motions().empty());
}

// Zero and negative durations both count as already over, so the first step goes straight to the
// end.
TEST_F(LerpMotion, NoDurationPutsTheObjectAtTheEndOnTheFirstStep) {
    for (float duration : {0.0f, -1.0f}) {
        engine::GameObject& box = object("Box", {1, 1, 0});
        fx().startLerpingNewObjectDestroy(&box, {1, 1, 0}, {4, -2, 0}, 0, 0, duration);
        // Taken before the frame because the box is destroyed in it; the Ref then reads as false,
        // while the plain reference may no longer be used.
        engine::Ref<engine::GameObject> watched(&box);
        game.frame();
        EXPECT_FALSE(watched) << "arrived and destroyed, duration " << duration;
        EXPECT_TRUE(motions().empty());
    }
}

// Two motions are started, one with no object at all. The first frame drops only that one, and the
// other goes after its box is destroyed.
TEST_F(LerpMotion, MotionWithoutItsObjectIsRemovedAtOnce) {
    fx().startLerpingNewObject(nullptr, {}, {1, 1, 0}, 0, 0, 5);
    engine::GameObject& box = object("Box");
    fx().startLerpingNewObject(&box, {}, {1, 1, 0}, 0, 0, 5);
    game.frame();
    ASSERT_EQ(motions().size(), 1u) << "never given an object";
    world().destroy(box);
    game.advance(2 * kFrame);
    EXPECT_TRUE(motions().empty()) << "its object destroyed mid-way";
}

TEST_F(LerpMotion, StartOffsetVariantSlidesInFromOneAndAHalfTimesFurtherOut) {
    engine::GameObject& box = object("Box", {2, 1, 0});
    // The target is the origin and the box stands at {2, 1, 0}, so the start is 1.5 times that,
    // {3, 1.5, 0}. It is read before any frame has moved the box.
    fx().goToThisPositionVectorWithWorldOffsetStartOffsetToo(&box, {0, 0, 0}, 0, 0, 1);
    ASSERT_EQ(motions().size(), 1u);
    EXPECT_EQ(motions()[0]->startPos, (Vector3{3, 1.5f, 0}));
}

TEST_F(LerpMotion, FollowingMotionArrivesOnTimeAndStaysOnAMovingTarget) {
    engine::GameObject& box = object("Box");
    engine::GameObject& target = object("Target", {6, 3, 2});
    fx().startLerpingNewObjectContinous(&box, {0, 0, 0}, &target.transform(), 0, 0, false, 0.35f);

    game.advance(0.35 - kFrame);
    EXPECT_NE(box.transform().position().x, 6) << "not there before its time";
    game.frame();
    for (int step = 0; step < 30; ++step) {
        // The target moves before each frame, so a motion that used last frame's position would
        // fail the exact comparison.
        target.transform().translate({0.1f, -0.05f, 0});
        game.frame();
        ASSERT_EQ(box.transform().position(), target.transform().position()) << "frame " << step;
    }
    EXPECT_EQ(motions().size(), 1u) << "a following motion does not end by itself";
}

TEST_F(LerpMotion, ClearingFollowingMotionsKeepsFixedOnes) {
    engine::GameObject& box = object("Box");
    engine::GameObject& cloud = object("Cloud");
    engine::GameObject& target = object("Target", {5, 5, 0});
    // Both motions last 10 s, so neither can end by itself in the few frames here; whatever
    // disappears was cleared.
    fx().startLerpingNewObject(&box, {}, {9, 9, 0}, 0, 0, 10);
    fx().startLerpingNewObjectContinous(&cloud, {}, &target.transform(), 0, 0, false, 10);
    fx().destroyAllContinousLerps();
    game.frame();
    ASSERT_EQ(motions().size(), 1u);
    EXPECT_EQ(motions()[0]->objectToMove.get(), &box);

    fx().destroyAllLerpsBeCarefull();
    game.frame();
    EXPECT_TRUE(motions().empty());
}

// Each round leaves two 30 s motions on an object that goes with its scene, and one frame is far
// too short to finish them. The last load enters RoomA again from RoomA, so reloading the same
// scene has to clean up as well.
TEST_F(LerpMotion, SceneChangesLeaveNoMotionBehind) {
    for (int change = 0; change < 100; ++change) {
        loadScene(change % 2 ? "RoomA" : "RoomB", [](engine::World& w) { w.createObject("Mover"); });
        engine::GameObject* mover = game.find("Mover");
        ASSERT_NE(mover, nullptr);
        fx().startLerpingNewObject(mover, {}, {50, 50, 0}, 0, 0, 30);
        fx().startLerpingNewObjectLocalPosition(mover, {}, {50, 50, 0}, 0, 0, 30);
        game.frame();
    }
    game.loadScene("RoomA");
    game.frame();
    EXPECT_TRUE(motions().empty());
}

} // namespace
} // namespace paw::test
