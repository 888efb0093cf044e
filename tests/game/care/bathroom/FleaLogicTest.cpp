/*
 * Plays the flea game with the pointer and a stepped clock, and checks the spray count against the
 * time the can is held. Each test opens the game and picks the can through startWithCan, then
 * presses it with grabCan; the tutorial test makes its picks itself. The counts fit a first spray
 * at the grab and another every 1.05 s, so the ninth falls at 8 x 1.05 = 8.4 s.
 */
#include "tests/game/care/bathroom/BathroomFixture.hpp"

#include "game/guide/tutorial/StartTutorial.hpp"
#include "game/pet/rooms/CancelMiniGames.hpp"
#include "game/pet/video/DogPlayLogic.hpp"
#include "game/shop/ShopTutorial.hpp"

namespace paw::test {

namespace {
constexpr int kSpray = 180;
constexpr int kHealth = 5;
} // namespace

struct FleaGame : BathroomFixture {
    void startWithCan() {
        bath->onFleaBtnClicked();
        game.frame();
        pick(kSpray);
        game.frame();
    }
    void grabCan() { down(at(can()) + engine::Vector3{0, 0.2f, 0}); }
};

TEST_F(FleaGame, HeldOnTheNinthSprayComesAt8_4SecondsAndEndsTheGame) {
    startWithCan();
    ASSERT_TRUE(can().gameObject().activeSelf());
    grabCan();
    ASSERT_TRUE(can().drag.isBeingHeld);
    // 8.3 s is just short of the ninth spray, and the 0.15 s below carries the clock past 8.4.
    game.advance(8.3);
    EXPECT_EQ(can().countFumes, 8);
    EXPECT_FALSE(can().startEnd);
    game.advance(0.15);
    EXPECT_TRUE(can().startEnd) << "the ninth spray ends it at the next late update";
    EXPECT_EQ(can().countFumes, 0);
    EXPECT_FALSE(open("Health")) << "the daily key \"flee\" is recorded";
    game.advance(3.1);
    EXPECT_FALSE(can().gameObject().activeSelf()) << "all put away 3 s after the end";
    EXPECT_FALSE(can().FleasTogether->activeSelf());
}

} // namespace paw::test

namespace paw::test {

TEST_F(FleaGame, LetGoAfterFourSpraysAsksForMoreAndReopensTheShelf) {
    startWithCan();
    const std::string before = line();
    grabCan();
    EXPECT_FALSE(shelfShown()) << "the grab closes the shelf";
    game.advance(3.3);
    ASSERT_EQ(can().countFumes, 4);
    up(at(can()));
    game.advance(0.5);
    EXPECT_TRUE(shelfShown());
    EXPECT_NE(line(), before) << "the pet asks for more spray";
    game.advance(2);
    EXPECT_EQ(can().countFumes, 4) << "no spray while let go";
    EXPECT_FALSE(can().startEnd);
}

TEST_F(FleaGame, AGameStoppedAtEightStartsTheNextFromNone) {
    startWithCan();
    grabCan();
    // The eighth spray comes at 7 x 1.05 = 7.35 s, so a release at 7.4 leaves the count one short
    // of the end.
    game.advance(7.4);
    up(at(can()));
    ASSERT_EQ(can().countFumes, 8);
    game.world().findObjectOfType<CancelMiniGames>()->StopAllGames();
    game.advance(1);
    // Had the 8 survived the stop, the first spray of this game would be the ninth and end it.
    startWithCan();
    EXPECT_EQ(can().countFumes, 0);
    grabCan();
    game.advance(0.2);
    EXPECT_FALSE(can().startEnd) << "one spray does not end the next game";
    EXPECT_EQ(can().countFumes, 1);
}

TEST_F(FleaGame, InTheTutorialTwoPicksOnlyShowTheCanAndTheSpraysAdvanceItsSteps) {
    // A static flag outlives the test's scene, so it is put back at the end.
    DogPlayLogic::tutorialRunning = true;
    bath->onFleaBtnClicked();
    game.frame();
    pick(kSpray);
    pick(kSpray);
    game.frame();
    grabCan();
    EXPECT_FALSE(can().drag.isBeingHeld) << "not touchable before the third pick";
    up(at(can()));
    pick(kSpray);
    game.frame();
    StartTutorial& tutorial = *shop::tutorial();
    tutorial.position = 43;
    grabCan();
    ASSERT_TRUE(can().drag.isBeingHeld);
    struct Step {
        double after;
        int position;
    };
    // The can stays held throughout, so the waits add up to 2.2, 5.35 and 8.5 s, which is 3, 6 and
    // 9 sprays.
    for (const Step& s : {Step{2.2, 44}, Step{3.15, 45}, Step{3.15, 46}}) {
        game.advance(s.after);
        EXPECT_EQ(tutorial.position, s.position) << "after " << can().countFumes << " sprays";
    }
    DogPlayLogic::tutorialRunning = false;
}

} // namespace paw::test
