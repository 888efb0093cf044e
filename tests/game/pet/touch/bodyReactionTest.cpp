/*
 * Tests the touch handlers when head and body have a collider and a handler each, instead of the
 * home's single tracker. The fixture switches the tracker's rig off, builds two zones and wires
 * both to the same pet, so a press on one can be checked for its effect on the other. A tap plays
 * a short clip, while a stroke that leaves the body starts petting, whose segment begins a frame
 * later. That one-frame gap decides whether a release ends petting at once or leaves it to a
 * delayed check.
 */
#include "tests/game/pet/touch/TouchFixture.hpp"

#include "engine/animation/AnimatorControllerBuilder.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/ui/Image.hpp"
#include "engine/objects/Transform.hpp"
#include "game/pet/hub/MainButtonsLogic.hpp"
#include "game/pet/touch/bodyReaction.hpp"
#include "game/pet/touch/headReactionS.hpp"

namespace paw::test {
namespace {

// The handlers on colliders of their own, one unit square on the head and on the body, the home's
// tracker switched off.
struct PerCollider : TouchFixture {
    bodyReaction* body = nullptr;
    bodyReaction* headHandler = nullptr;
    headReactionS* head = nullptr;
    engine::Animator* headShake = nullptr;
    engine::Animator* bodyShake = nullptr;

    void SetUp() override {
        TouchFixture::SetUp();
        // Has to follow the base SetUp, which brings up the home and its rig. Left on, the rig
        // would answer the same presses as the new zones.
        rig().disableAllTouch();
        engine::GameObject& h = zone("Head", kOnHead);
        engine::GameObject& b = zone("Body", kOnBody);
        // Both animators must exist before handler() runs, because it copies the two pointers into
        // each handler.
        headShake = &h.addComponent<engine::Animator>(shakeController());
        bodyShake = &b.addComponent<engine::Animator>(shakeController());
        body = &handler(b, false);
        headHandler = &handler(h, true);
        head = &h.addComponent<headReactionS>();
        head->bulbLight = tracker().lightBulb;
        head->callVideoReaction = pet;
        head->animyHead = headShake;
        // The head reaction gets the head zone's own handler, the one whose canReact the petting
        // tests look at.
        head->bodyReactionS = headHandler;
        game.frame();
    }
    engine::GameObject& zone(const char* tag, engine::Vector2 at) {
        engine::GameObject& z = world().createObject(tag);
        z.setTag(tag);
        z.transform().setPosition(at);
        z.addComponent<engine::BoxCollider2D>().setSize({1, 1});
        return z;
    }
    // Whichever zone it sits on, a handler gets both animators, since a poke on the body shakes
    // the head too.
    bodyReaction& handler(engine::GameObject& on, bool isHead) {
        auto& r = on.addComponent<bodyReaction>();
        r.isHead = isHead;
        r.randomEventsLogicS = pet->randomEventsLogicS;
        r.headAnimy = headShake;
        r.bodyAnimy = bodyShake;
        r.callVideoReaction = pet;
        return r;
    }
    // The trigger starts the shake from any state, and the shake falls back to idle by itself at
    // its end. Tests therefore read the state name right after the press.
    static std::shared_ptr<const engine::AnimatorController> shakeController() {
        return engine::AnimatorController::Builder()
            .state("idle", 1, true)
            .state("shake", 0.3f)
            .defaultState("idle")
            .transitionFromAny("shake")
            .onTrigger("shake")
            .transition("shake", "idle")
            .atEnd()
            .build();
    }
    void untilIdle() {
        runUntil([this] { return pet->isInMainLoop(); }, 3);
    }
    // Pressed on the body, moved within it, then off it by `by` from the last point over it.
    void strokeOffTheBody(engine::Vector2 by) {
        // The square reaches 0.5 from its centre, so this point lies 0.2 from the right and top
        // edges. A move of 0.8 to the right ends 0.6 past the edge, and one of 0.4 ends only 0.2
        // past it.
        const engine::Vector2 inside{kOnBody.x + 0.3f, kOnBody.y + 0.3f};
        press(kOnBody);
        moveTo(inside);
        moveTo({inside.x + by.x, inside.y + by.y});
    }
    std::string buttonLook() { return pet->actionButton->getComponent<engine::Image>()->overrideSprite(); }
};

TEST_F(PerCollider, ABodyTapPokesAndShakesHeadAndBody) {
    tapAt(kOnBody);
    EXPECT_TRUE(playsOnce(pet->touchpokelength));
    EXPECT_EQ(headShake->currentStateName(), "shake");
    EXPECT_EQ(bodyShake->currentStateName(), "shake");
}

TEST_F(PerCollider, AHeadPressReactsAtOnceAndEveryThirdBringsTheBulbIn) {
    engine::GameObject& bulb = *tracker().lightBulb;
    press(kOnHead);
    EXPECT_TRUE(playsOnce(pet->toucheadlength)) << "on the press, not the release";
    EXPECT_EQ(headShake->currentStateName(), "shake");
    EXPECT_EQ(bodyShake->currentStateName(), "idle");
    lift(kOnHead);
    // Starts at 2 because the press above was the first tap. The bulb must still be off before the
    // second and third, and the wait lets each tap find the pet idle.
    for (int tap = 2; tap <= 3; ++tap) {
        EXPECT_FALSE(bulb.activeSelf()) << "before tap " << tap;
        untilIdle();
        tapAt(kOnHead);
    }
    EXPECT_TRUE(bulb.activeSelf());
    // The count starts over once the bulb is in, so the next bulb takes three more taps.
    EXPECT_EQ(head->tapCount, 0);
}

TEST_F(PerCollider, NothingReactsWhileReactionsAreBlocked) {
    // A static flag that outlives the test; the fixture's TearDown sets it back.
    ReturnInfo::canReact = false;
    tapAt(kOnHead);
    tapAt(kOnBody);
    EXPECT_FALSE(playsOnce(pet->toucheadlength) || playsOnce(pet->touchpokelength));
    EXPECT_EQ(head->tapCount, 0);
    EXPECT_EQ(headShake->currentStateName(), "idle");
}

struct OffTheBody {
    const char* name;
    engine::Vector2 by;
    bool pets;
};

struct StrokesOffACollider : PerCollider, ::testing::WithParamInterface<OffTheBody> {};

TEST_P(StrokesOffACollider, PetOnlyRightOfOrAboveTheColliderBeyondTheMargin) {
    strokeOffTheBody(GetParam().by);
    EXPECT_EQ(body->startedPetting, GetParam().pets);
    EXPECT_EQ(DogPlayLogic::startedPetingVid, GetParam().pets);
    EXPECT_EQ(fun().emitting(), GetParam().pets);
}

// Left and Down move 1.6 from a point 0.8 inside those edges, ending 0.8 outside. That is farther
// out than Right and Up get, so it is the direction and not the distance that refuses them.
INSTANTIATE_TEST_SUITE_P(Directions, StrokesOffACollider,
                         ::testing::Values(OffTheBody{"Right", {0.8f, 0}, true},
                                           OffTheBody{"Up", {0, 0.8f}, true},
                                           OffTheBody{"Left", {-1.6f, 0}, false},
                                           OffTheBody{"Down", {0, -1.6f}, false},
                                           OffTheBody{"RightWithinTheMargin", {0.4f, 0}, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PerCollider, AStrokeOutsideTheMainLoopDoesNotPet) {
    tapAt(kOnBody);
    // The tap's clip does not take the pet out of the main loop at once. Without this wait the
    // stroke could still find it there and pet.
    runUntil([this] { return !pet->isInMainLoop(); }, 1);
    strokeOffTheBody({0.8f, 0});
    EXPECT_FALSE(body->startedPetting);
}

TEST_F(PerCollider, AReleaseDuringThePettingSegmentEndsItAndLeavesTheButtonAlone) {
    const std::string before = buttonLook();
    strokeOffTheBody({0.8f, 0});
    ASSERT_TRUE(body->startedPetting);
    // Lets the petting segment begin, so that the release ends petting on the spot.
    runUntil([this] { return !pet->isInMainLoop(); }, 1);
    lift(kOnBody);
    EXPECT_FALSE(body->startedPetting);
    EXPECT_FALSE(body->onceThanStop);
    EXPECT_TRUE(pet->stopPettingNice);
    EXPECT_FALSE(fun().emitting());
    EXPECT_EQ(buttonLook(), before);
}

TEST_F(PerCollider, AHeadTapDuringThePettingSegmentIsNotCounted) {
    strokeOffTheBody({0.8f, 0});
    runUntil([this] { return !pet->isInMainLoop(); }, 1);
    ASSERT_FALSE(headHandler->canReact()) << "the petting segment runs";
    tapAt(kOnHead);
    EXPECT_EQ(head->tapCount, 0);
    EXPECT_EQ(headShake->currentStateName(), "idle");
}

TEST_F(PerCollider, TheLateCheckEndsPettingThatBeganAfterTheRelease) {
    strokeOffTheBody({0.8f, 0});
    // The opposite order to the test of a release during the segment: the finger goes up while the
    // pet is still in the main loop. The release then stops the particles but leaves
    // startedPetting set.
    ASSERT_TRUE(pet->isInMainLoop()) << "the petting segment begins on the next frame";
    lift(kOnBody);
    ASSERT_TRUE(body->startedPetting);
    EXPECT_FALSE(fun().emitting());
    // Just past the delay, when the late check has run and ended the petting.
    game.advance(bodyReaction::bugFixDelay + 0.05);
    EXPECT_FALSE(body->startedPetting);
    EXPECT_TRUE(pet->stopPettingNice);
}

TEST_F(PerCollider, TheJigsawResetClearsThePressAndLetsThePetReactAgain) {
    strokeOffTheBody({0.8f, 0});
    runUntil([this] { return !pet->isInMainLoop(); }, 1);
    // Set to false by hand so that finding it true afterwards proves the reset did it.
    ReturnInfo::canReact = false;
    body->callThisToResetFromPuzzle();
    EXPECT_FALSE(body->fingerIsDown || body->listenMovement || body->startedPetting || body->onceThanStop);
    EXPECT_TRUE(ReturnInfo::canReact);
    EXPECT_TRUE(pet->hasEndedPettingGet());
    // Asked of the other handler: the reset was called on the body's, yet the head can react again
    // too, so it also clears state the two share.
    EXPECT_TRUE(headHandler->canReact());
}

} // namespace
} // namespace paw::test
