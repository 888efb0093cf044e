/*
 * Brushes the teeth by moving the finger back and forth, and checks what the stroke count sets
 * off. SetUp opens the game and picks the brush, grab presses it, and scrub moves it until the
 * count wanted is reached. Strokes count only at the mouth, and the 24th ends the brushing. A
 * release after ten makes the pet ask for more, while one at twenty does not.
 */
#include "tests/game/care/bathroom/BathroomFixture.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/objects/GameObject.hpp"
#include "engine/objects/Transform.hpp"
#include "game/guide/tutorial/StartTutorial.hpp"
#include "game/pet/rooms/CancelMiniGames.hpp"
#include "game/pet/video/DogPlayLogic.hpp"
#include "game/shop/ShopTutorial.hpp"

namespace paw::test {

namespace {
constexpr int kBrush = 160;
constexpr double kScrubLeg = 0.2;
constexpr float kScrubReach = 0.9f;
} // namespace

struct ToothGame : BathroomFixture {
    engine::Vector3 mouthFinger;
    void SetUp() override {
        BathroomFixture::SetUp();
        bath->onToothClicked();
        game.frame();
        pick(kBrush);
        game.advance(0.6);
        // The brush sits OffsetBrush to the left of the finger, so the finger goes that far right
        // of the mouth to put the brush in it.
        mouthFinger = brush().Mouth->transform().position() + engine::Vector3{brush().OffsetBrush, 0, 0};
    }
    void grab() { down(at(brush()) + engine::Vector3{0.5f, 0, 0}); }
    // Back and forth around a finger point, each leg held for a while.
    void scrub(engine::Vector3 around, int strokesWanted, double longest = 20) {
        bool right = false;
        for (double t = 0; t < longest && brush().countFoam < strokesWanted && brush().stopOnce;
             t += kScrubLeg) {
            right = !right;
            move(around + engine::Vector3{right ? kScrubReach : -kScrubReach, 0, 0});
            game.advance(kScrubLeg);
        }
    }
};

TEST_F(ToothGame, TwentyFourStrokesInTheMouthEndTheBrushing) {
    ASSERT_TRUE(open("Hygiene"));
    grab();
    ASSERT_TRUE(brush().drag.isBeingHeld);
    // Asks for more than the 24 that end the game, so it is the end that breaks the loop and not
    // the count.
    scrub(mouthFinger, 30);
    EXPECT_FALSE(brush().stopOnce) << "the end ran";
    EXPECT_EQ(brush().countFoam, 24);
    EXPECT_FALSE(brush().drag.isBeingHeld);
    game.advance(1.6);
    EXPECT_FALSE(brush().gameObject().activeSelf());
    EXPECT_FALSE(brush().Mouth->activeSelf());
    EXPECT_FALSE(open("Hygiene")) << "the video pet's end records the daily key";
}

TEST_F(ToothGame, OutsideTheMouthStrokesCountNothingAndTheFoamStaysOff) {
    grab();
    // 3 s at 0.2 s a leg is about 15 legs, far more than the five strokes asked for if they
    // counted here.
    scrub({-17, 10, 0}, 5, 3);
    EXPECT_EQ(brush().countFoam, 0);
    EXPECT_FALSE(brush().b1->getBool("animate"));
    EXPECT_FALSE(brush().b2->getBool("animate"));
}

TEST_F(ToothGame, LetGoAfterTenTheyAskForMoreAndFromTwentyNothing) {
    grab();
    scrub(mouthFinger, 10);
    ASSERT_EQ(brush().countFoam, 10);
    // Read while the brush is still held, so a change can only come after the release.
    std::string before = line();
    up(mouthFinger);
    game.advance(0.5);
    EXPECT_NE(line(), before) << "the pet asks for more brushing";
    EXPECT_TRUE(shelfShown());
    grab();
    scrub(mouthFinger, 20);
    ASSERT_EQ(brush().countFoam, 20);
    before = line();
    up(mouthFinger);
    game.advance(0.5);
    EXPECT_EQ(line(), before);
}

TEST_F(ToothGame, InTheTutorialTheThirdPickLetsItBrushAndStepsAdvanceAtSixAndFifteen) {
    DogPlayLogic::tutorialRunning = true;
    // SetUp's pick came before the tutorial flag was set, so these are the tutorial's first two
    // and the one further down is its third.
    for (int i = 0; i < 2; ++i)
        pick(kBrush);
    game.frame();
    grab();
    EXPECT_FALSE(brush().drag.isBeingHeld) << "the first two picks only show the brush";
    up(at(brush()));
    pick(kBrush);
    game.frame();
    StartTutorial& tutorial = *shop::tutorial();
    // Set by hand to the step before the brushing, so that six strokes lead to 32 and fifteen to
    // 33.
    tutorial.position = 31;
    grab();
    ASSERT_TRUE(brush().drag.isBeingHeld);
    scrub(mouthFinger, 6);
    EXPECT_EQ(tutorial.position, 32);
    scrub(mouthFinger, 15);
    EXPECT_EQ(tutorial.position, 33);
    DogPlayLogic::tutorialRunning = false;
}

TEST_F(ToothGame, FastScrubbingPlaysAtMostOneShakeASecond) {
    grab();
    // 180 frames are 3 s. The finger changes side every 10 frames, which makes 18 legs, far more
    // than the shakes allowed.
    for (int f = 0; f < 180; ++f)
        move(mouthFinger +
             engine::Vector3{f % 20 < 10 ? kScrubReach : -kScrubReach, f % 40 < 20 ? 0.6f : -0.6f, 0});
    // Either of the two sounds may play, and the limit is on both together, so they are added.
    const int shakes = game.timesPlayed(brush().shakeEna) + game.timesPlayed(brush().shakeDve);
    EXPECT_GE(shakes, 1);
    EXPECT_LE(shakes, 4) << "3 s at one a second, and the first at once";
}

} // namespace paw::test

namespace paw::test {

TEST_F(ToothGame, StoppingTheActivitiesPutsTheFoamOutAndTheBrushAway) {
    grab();
    scrub(mouthFinger, 3);
    ASSERT_GT(brush().countFoam, 0);
    // The brush is still in the hand here, so the stop has to end a game that is being played.
    game.world().findObjectOfType<CancelMiniGames>()->StopAllGames();
    game.frame();
    EXPECT_FALSE(brush().b1->getBool("animate"));
    EXPECT_FALSE(brush().b2->getBool("animate"));
    EXPECT_FALSE(brush().yesMakeIt);
    EXPECT_FALSE(brush().gameObject().activeSelf());
}

} // namespace paw::test
