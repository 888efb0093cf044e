/*
 * Measures the pointing hand against a plain target object. Each pointing starts the hand at
 * handStart and glides it to an offset chosen by the direction, after which it keeps to the
 * target, taps, and leaves by delayed calls. A new pointing replaces the delayed calls of the one
 * before.
 */
#include "tests/game/guide/GuideFixture.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/objects/SpriteRenderer.hpp"
#include "engine/objects/Transform.hpp"
#include "engine/objects/World.hpp"
#include "game/guide/tutorial/tutorialLogic.hpp"
#include "game/pet/hub/MainButtonsLogic.hpp"

namespace paw::test {

struct HandFixture : GuideFixture {
    tutorialLogic& hand() { return *world().find("TUTORIAL_Hand")->getComponent<tutorialLogic>(); }
    // Made on the first call and found by name afterwards, so a position set by a test stays in
    // force for the later calls.
    engine::GameObject& target() {
        engine::GameObject* t = world().find("handTarget");
        if (!t) {
            t = &world().createObject("handTarget");
            t->transform().setPosition({1, -2, 0});
        }
        return *t;
    }
    engine::Vector3 handAt() { return hand().transform().position(); }
};

TEST_F(HandFixture, EachDirectionSetsItsSideOfTheTarget) {
    struct Case {
        int direction;
        float dx, dy;
    };
    // The offsets are added to the target at (1, -2): direction 1 ends at (2.2, -2.9). Direction 5
    // is direction 4 at twice the width.
    for (Case c : {Case{1, 1.2f, -0.9f}, Case{2, -1.2f, -0.9f}, Case{3, -1.2f, 0.9f}, Case{4, -1.2f, -0.9f},
                   Case{5, -2.4f, -0.9f}}) {
        hand().lerpToPositionHelper(&target(), c.direction);
        EXPECT_EQ(handAt(), tutorialLogic::handStart) << "starts from the upper left";
        game.advance(0.5);
        EXPECT_NEAR(handAt().x, 1 + c.dx, 1e-4) << c.direction;
        EXPECT_NEAR(handAt().y, -2 + c.dy, 1e-4) << c.direction;
    }
    // This relies on 5 being the last case. The left side is kept but the width is the normal one
    // again, which gives -0.2 and not -1.4.
    hand().lerpToPositionHelper(&target(), 9);
    game.advance(0.5);
    EXPECT_NEAR(handAt().x, 1 - 1.2f, 1e-4) << "another direction keeps the last signs, not the widening";
}

TEST_F(HandFixture, APointingRestartsTheGlideAndCancelsTheFirstOnesTapsAndExit) {
    hand().lerpToPositionHelper(&target(), 3);
    game.advance(1);
    EXPECT_TRUE(hand().isInvoking("delayedClick")) << "the second tap is still to come";
    hand().lerpToPositionHelper(&target(), 1);
    EXPECT_EQ(handAt(), tutorialLogic::handStart);
    // 4.5 seconds after the first pointing and 3.5 after the second: the first exit would have
    // come by now, while the second is still due.
    game.advance(3.5);
    EXPECT_TRUE(hand().handAnimator->gameObject().activeSelf()) << "the first one's out at 4 s is cancelled";
    EXPECT_TRUE(hand().isInvoking("justOutHand"));
    // The second pointing's own four seconds are now over, so its exit has been made.
    game.advance(1);
    EXPECT_FALSE(hand().isInvoking("justOutHand"));
}

TEST_F(HandFixture, TheHandFollowsAMovingTarget) {
    hand().lerpToPositionHelper(&target(), 3);
    game.advance(0.5);
    target().transform().setPosition({4, 0, 0});
    // One frame is enough, as the hand has arrived and moves with the target without a new glide.
    game.frame();
    EXPECT_NEAR(handAt().x, 4 - 1.2f, 1e-4);
    EXPECT_NEAR(handAt().y, 0.9f, 1e-4);
}

TEST_F(HandFixture, DuringTheTutorialAHiddenHandStaysHidden) {
    hand().spriteHand->setEnabled(false);
    DogPlayLogic::tutorialRunning = true;
    hand().lerpToPositionHelper(&target(), 3);
    EXPECT_FALSE(hand().spriteHand->enabled());
    // The sprite is still disabled here, so it is the pointing outside the tutorial that shows it
    // again.
    DogPlayLogic::tutorialRunning = false;
    hand().lerpToPositionHelper(&target(), 3);
    EXPECT_TRUE(hand().spriteHand->enabled());
}

} // namespace paw::test
