/*
 * Steps the game frame by frame and checks on which video frame the idle loop and a head reaction
 * start, end and jump back. SetUp builds the component and runs two frames, after which its player
 * must be prepared. A test then starts a reaction or seeks, and runUntilJumpBack records the
 * announced frames until the number falls.
 */
#include "tests/support/TestGame.hpp"

#include "engine/objects/Time.hpp"
#include "game/pet/video/DogPlayLogicV1.hpp"
#include "platform/video/VideoPlayer.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace paw::test {
namespace {

struct DogPlayLogicV1Test : ::testing::Test {
    TestGame game;
    DogPlayLogicV1* pet = nullptr;

    void SetUp() override {
        pet = &game.world().createObject("V1").addComponent<DogPlayLogicV1>();
        game.frame();
        game.frame();
        ASSERT_TRUE(pet->VideoMain->isPrepared());
    }
    void TearDown() override { engine::Time::setTimeScale(1); }
    int frame() const { return pet->VideoMain->currentFrame(); }
    // Frames until the main video jumps back; the last frame it showed before the jump.
    int runUntilJumpBack(int limit) {
        std::vector<int> shown;
        pet->VideoMain->events.connect(pet->gameObject(), [&](const platform::VideoEvent& e) {
            if (e.kind == platform::VideoEvent::Kind::FrameReady) shown.push_back(e.frame);
        });
        // Stops once the current frame is below the last announced one, as when 6 follows 629.
        for (int i = 0; i < limit && frame() >= (shown.empty() ? 0 : shown.back()); ++i)
            game.frame();
        // The handler writes to the local vector, so it must be gone before the method returns.
        pet->VideoMain->events.disconnect(&pet->gameObject());
        return shown.empty() ? -1 : shown.back();
    }
};

TEST_F(DogPlayLogicV1Test, TheIdleLoopStartsOnItsFirstFrameAndWrapsOnItsExactEnd) {
    EXPECT_EQ(frame(), 6);
    EXPECT_TRUE(pet->finishedSeeking);
    EXPECT_EQ(runUntilJumpBack(60 * 30), 629);
    EXPECT_EQ(frame(), 6);
    EXPECT_EQ(pet->count, 0);
}

TEST_F(DogPlayLogicV1Test, AHeadReactionReturnsOnItsExactEndFrame) {
    pet->headReaction();
    game.frame();
    EXPECT_EQ(frame(), 1285);
    EXPECT_EQ(runUntilJumpBack(60 * 5), 1311);
    EXPECT_EQ(frame(), 6);
    EXPECT_TRUE(pet->toMainLoop);
}

TEST_F(DogPlayLogicV1Test, ATickThatStepsOverTheEndFrameRunsOn) {
    pet->headReaction();
    // 1.2 frames a tick from 1310.9: frame 1311 is never shown.
    pet->VideoMain->seek(1310.9 / pet->VideoMain->frameRate());
    engine::Time::setTimeScale(3);
    game.frame();
    // 1310.9 plus 1.2 is 1312.1: the tick lands past 1311, the exact frame the return waits for.
    EXPECT_EQ(frame(), 1312);
    engine::Time::setTimeScale(1);
    game.advance(2);
    EXPECT_GT(frame(), 1312);
    EXPECT_FALSE(pet->toMainLoop);
}

} // namespace
} // namespace paw::test
