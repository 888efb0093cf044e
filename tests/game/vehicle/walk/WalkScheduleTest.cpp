/*
 * Tests when things happen on a walk: the clock text, the marks at which coins and XP fall in a
 * minute, the interval ribbon and the hand that points at a pickup. The fixture cancels the step
 * sampling, so the walk runs from the test's onWalk call without being stopped by a motionless
 * phone. Tests replace the schedule lists or one-off coin times before that call, then advance the
 * clock and count the children under the generators.
 */
#include "tests/game/vehicle/walk/WalkFixture.hpp"

#include "engine/math/Random.hpp"

#include <algorithm>

namespace paw::test {
namespace {

// The part before the colon is whole seconds, even past sixty: 125 s read 125:00. 5.25 becomes 6
// and 20, while 9.96 gives 10 and 00, not 10 and 90.
TEST(WalkClock, TheTimeTextRoundsUpToTheSecondAndShowsTheTenthsBelowIt) {
    const struct {
        float seconds;
        const char* text;
    } cases[] = {{5.0f, "05:00"},  {5.25f, "06:20"}, {12.3f, "13:30"}, {125.0f, "125:00"},
                 {9.96f, "10:00"}, {9.0f, "09:00"},  {0.5f, "01:50"}};
    for (const auto& c : cases)
        EXPECT_EQ(RealWalkLogic::timeText(c.seconds), c.text) << c.seconds;
}

struct WalkSchedule : WalkFixture {
    void SetUp() override {
        WalkFixture::SetUp();
        enterWalk();
        game.frame();
        // Walking or not is the test's to say.
        walk->cancelInvoke("hasChangedPosition");
    }
};

TEST_F(WalkSchedule, AMinuteHasTenToFifteenCoinMarksAndFiveXpMarksInTimeOrder) {
    // The lower limit itself is not reached: a minute gets at least 10 coins, though minCoinsInMin
    // is 9. The upper limit of 15 is.
    EXPECT_EQ(walk->minCoinsInMin, 9);
    EXPECT_EQ(walk->maxCoinsInMin, 15);
    int fewest = 99, most = 0;
    // The counts are random, so many minutes are rolled to meet both the smallest and the largest.
    for (int minute = 0; minute < 200; ++minute) {
        walk->buildMinuteSchedule();
        const auto& coins = walk->coinsToGenerateInAminute;
        fewest = std::min(fewest, static_cast<int>(coins.size()));
        most = std::max(most, static_cast<int>(coins.size()));
        ASSERT_TRUE(std::is_sorted(coins.begin(), coins.end()));
        ASSERT_GE(coins.front(), 0);
        ASSERT_LE(coins.back(), 59);
        ASSERT_EQ(walk->xpToGenerateInAminute.size(), 5u);
    }
    EXPECT_EQ(fewest, 10);
    EXPECT_EQ(most, 15);
}

TEST_F(WalkSchedule, TwoEqualMarksGiveOneCoinNineTenthsOfASecondAfterTheFrameThatRemovesTheSecond) {
    walk->coinsToGenerateInAminute = {2, 2};
    walk->xpToGenerateInAminute.clear();
    // Zero keeps the two one-off coins out, so the single pickup counted at the end comes from the
    // marks.
    walk->firstCoinTime = walk->secondCoinTime = 0;
    walk->onWalk();
    runUntil([this] { return walk->coinsToGenerateInAminute.empty(); }, 5);
    const double secondRemoved = now();
    const double made = runUntil([this] { return pickups() > 0; }, 2);
    EXPECT_NEAR(made - secondRemoved, RealWalkLogic::coinDelay, kSlack);
    // Leaves time for a second coin, which must not come.
    game.advance(2);
    EXPECT_EQ(pickups(), 1);
}

TEST_F(WalkSchedule, WithoutAFirstMinuteScheduleOnlyTheTwoOneOffCoinsFallInTheFirstMinute) {
    walk->coinsToGenerateInAminute.clear();
    walk->xpToGenerateInAminute.clear();
    walk->firstCoinTime = 2;
    walk->secondCoinTime = 12;
    // Without gravity the coins stay where they are made, so the count covers all made so far and
    // none is lost below the screen.
    walk->CoinTempl = pickup(RealWalkLogic::coinTag, 0);
    walk->onWalk();
    game.advance(5);
    EXPECT_EQ(pickups(), 1);
    game.advance(10);
    EXPECT_EQ(pickups(), 2);
    // This ends at 55 s (5 + 10 + 40), still inside the first minute.
    game.advance(40);
    EXPECT_EQ(pickups(), 2) << "nothing more in the first minute";
}

TEST_F(WalkSchedule, EachIntervalWalkedIsAMinuteWithItsRibbonWhichFliesToItsPlaceAndGoes) {
    walk->ribbonTempl = [](engine::World& w, engine::Transform* parent) -> engine::GameObject& {
        engine::GameObject& r = w.createObject("ribbon", parent);
        r.transform().setPosition({0, 5, 0});
        r.setActive(false);
        return r;
    };
    walk->intervalSfx = &made("intervalSfx");
    walk->intervalSfx->setActive(false);
    // Half a second after the ribbon is due at 57 s. Three more seconds lead to 60.5, just past
    // the end of the interval.
    walkedSoFar(57.5f);
    EXPECT_EQ(walk->TimeCheckGeneratorTrans->transform().childCount(), 1)
        << "made 3 s before the interval ends";
    EXPECT_EQ(walk->minutesWalked, 0);
    game.advance(3);
    EXPECT_EQ(walk->minutesWalked, 1);
    EXPECT_EQ(walk->intervalRibbText->text(), "1\nmin");
    // The flight takes lerpSpeed seconds; the extra half second lets the ribbon arrive and be
    // removed.
    game.advance(walk->lerpSpeed + 0.5);
    EXPECT_TRUE(walk->intervalSfx->activeSelf());
    EXPECT_EQ(walk->TimeCheckGeneratorTrans->transform().childCount(), 0) << "arrived and gone";
}

TEST_F(WalkSchedule, AnHourWalkedWithoutTouchingKeepsOnlyTheFallingPickups) {
    walk->onWalk();
    size_t most = 0;
    for (int minute = 0; minute < 60; ++minute) {
        game.advance(60);
        // Uses the raw child count, so anything left behind under the generator shows. An hour has
        // at least 60 times 10 coin and 5 XP marks, so pickups that stayed would soon pass the
        // limit of 12.
        most = std::max(most, walk->CoinGeneratorTrans->transform().childCount());
    }
    game.advance(1);
    EXPECT_EQ(walk->minutesWalked, 60) << "each interval ends past its 60 s";
    EXPECT_GT(most, 0u) << "pickups fell";
    EXPECT_LT(most, 12u) << "those that fell past the screen are gone";
}

} // namespace
} // namespace paw::test

namespace paw::test {
namespace {

// The hand appears only if no coin was taken before and none on this walk; the other two rows each
// break one of these conditions. generateAcoin is called directly, so no schedule is involved.
TEST_F(WalkSchedule, UntilACoinIsTakenAHandPointsAtEachNewPickupForThreeSeconds) {
    engine::GameObject& hand = made("helpHandCoin");
    hand.setActive(false);
    walk->helpHandCoin = &hand;
    // Hanging where it was made, so only the timer takes the hand away.
    walk->CoinTempl = pickup(RealWalkLogic::coinTag, 0);
    const struct {
        int pickedBefore;
        bool takenThisWalk;
        bool pointed;
    } cases[] = {{0, false, true}, {1, false, false}, {0, true, false}};
    for (const auto& c : cases) {
        // Gives each row its own number in a failure: 0, 10 and 1.
        SCOPED_TRACE(c.pickedBefore * 10 + c.takenThisWalk);
        walk->pickedUpCoins = c.pickedBefore;
        walk->hasPickedUpCoin = c.takenThisWalk;
        walk->generateAcoin();
        ASSERT_EQ(hand.activeSelf(), c.pointed);
        if (!c.pointed) continue;
        // The newest pickup is the last child of the generator, and the hand hangs on it so that
        // it moves along.
        EXPECT_EQ(&hand.transform().parent()->gameObject(),
                  &walk->CoinGeneratorTrans->transform().children().back()->gameObject());
        game.advance(RealWalkLogic::handOnPickup + 0.1);
        EXPECT_FALSE(hand.activeSelf());
        EXPECT_EQ(hand.transform().parent(), &walk->transform()) << "back with the walk";
    }
}

} // namespace
} // namespace paw::test
