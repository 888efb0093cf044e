#include "tests/game/vehicle/LevelFixture.hpp"

#include "engine/physics/Collider2D.hpp"
#include "engine/ui/Text.hpp"
#include "game/vehicle/DefaultVehicleValues.hpp"
#include "game/vehicle/OnCreateWalkGame.hpp"
#include "game/vehicle/end/EndLogic.hpp"
#include "game/vehicle/end/ReachedEndLogic.hpp"

#include <cmath>

namespace paw::test {
namespace {

constexpr int kVehicleGame = 6;

// Level 1 open; runs end by the panel opening as the drive opens it.
struct EndPanel : LevelFixture {
    void SetUp() override {
        LevelFixture::SetUp();
        openLevel(1);
    }
    void TearDown() override { EndLogic::hasRechedEnd = false; }

    EndLogic& panel() { return *game.find("EndUI_Parent")->child(0).getComponent<EndLogic>(); }
    ReachedEndLogic& finish() { return *game.find("FinishLine")->getComponent<ReachedEndLogic>(); }
    float length() { return world().findObjectOfType<OnCreateWalkGame>()->levelLength; }
    int fullXp(bool firstTime) {
        return ReturnInfo::Instance()->getXpBalance(kVehicleGame, 0, firstTime ? 1 : 0, 1, 0);
    }
    // The run ends after `seconds` at `share` of the course; the panel opens.
    void endRun(float seconds, float share) {
        Player_Wheel_Motor_V2::TimeFromStart = seconds;
        Player_Wheel_Motor_V2::walkedThisMuch = static_cast<int>(std::lround(share * length()));
        panel().gameObject().setActive(true);
        game.frame();
    }
    // The vehicle crosses the finish line.
    void crossFinish() {
        auto* crossing = drive()->gameObject().getComponentInChildren<engine::Collider2D>();
        ASSERT_NE(crossing, nullptr);
        ASSERT_TRUE(crossing->gameObject().compareTag("Player"));
        finish().onTriggerEnter2D(*crossing);
    }
    int expectedShare(float share, bool firstTime) {
        return static_cast<int>(std::nearbyint(share * static_cast<float>(fullXp(firstTime))));
    }
};

struct StarCase {
    float seconds;
    int stars;
};

TEST_F(EndPanel, AFinishedRunGetsItsStarsByTimeSavedUnderTheLevelBeforeTheOneItOpens) {
    ASSERT_EQ(finish().levelCurrentToDone, 2) << "level 1's finish carries 2";
    const float threeStars = world().findObjectOfType<OnCreateWalkGame>()->timeFor3stars;
    ASSERT_EQ(threeStars, 35);
    // Each later finish saves its own count, also a lower one.
    // A slower run after a three-star one keeps the count it had, as a run in the allowance would.
    for (StarCase c : {StarCase{35, 3}, StarCase{40, 2}, StarCase{43, 2}}) {
        SCOPED_TRACE(c.seconds);
        EndLogic::hasRechedEnd = true;
        endRun(c.seconds, 1);
        game.advance(4);
        EXPECT_EQ(panel().giveThisManyStars, c.stars);
        EXPECT_EQ(ReturnInfo::Instance()->getLevelStarNumber(1), c.stars);
        const engine::Ref<engine::GameObject>* stars[] = {&panel().Star1, &panel().Star2, &panel().Star3};
        EXPECT_TRUE((*stars[c.stars - 1])->activeSelf());
        panel().gameObject().setActive(false);
    }
}

TEST_F(EndPanel, ASlowFirstFinishGetsOneStar) {
    EndLogic::hasRechedEnd = true;
    endRun(43, 1);
    game.advance(4);
    EXPECT_EQ(ReturnInfo::Instance()->getLevelStarNumber(1), 1);
    EXPECT_TRUE(panel().Star1->activeSelf());
    EXPECT_FALSE(panel().Star2->activeSelf());
}

TEST_F(EndPanel, AFailedRunPaysTheShareDrivenAndALaterEndOnlyTheFurtherShare) {
    endRun(20, 0.4f);
    EXPECT_EQ(panel().xpAmountGet, expectedShare(0.4f, false));
    EXPECT_NEAR(panel().percentageCompletedB, 0.4f, 0.01f);

    engine::Transform& vehicle = camera().getCorrectActiveVehicleWithLevel()->transform();
    const engine::Vector3 before = vehicle.localPosition();
    panel().AfterRewardsAnimationChange(EndLogic::extraLife);
    EXPECT_FALSE(panel().gameObject().activeSelf()) << "the run goes on";
    EXPECT_EQ(panel().extraLifeCount, 1);
    EXPECT_NEAR(vehicle.localPosition().x - before.x, 6, 0.01f) << "moved ahead once";
    EXPECT_NEAR(vehicle.localPosition().y - before.y, 3, 0.01f);

    endRun(30, 0.7f);
    EXPECT_EQ(panel().xpAmountGet, expectedShare(0.3f, false));
    panel().gameObject().setActive(false);

    // Not past the share already paid: nothing.
    panel().xpAmountGet = -1;
    endRun(32, 0.6f);
    EXPECT_EQ(panel().xpAmountGet, -1);
    panel().gameObject().setActive(false);

    EndLogic::hasRechedEnd = true;
    endRun(50, 1);
    EXPECT_EQ(panel().xpAmountGet, fullXp(false)) << "a finish pays the whole course again";
}

TEST_F(EndPanel, TheFirstFinishPaysTheFirstTimeAmountOnceThoughTheFinishOpenedTheNextLevel) {
    ASSERT_EQ(ReturnInfo::Instance()->walkLevelsOpened(), 0);
    crossFinish();
    EXPECT_EQ(ReturnInfo::Instance()->walkLevelsOpened(), 2) << "the finish opened level 2";
    game.advance(ReachedEndLogic::panelAfter + 0.2);
    ASSERT_TRUE(panel().gameObject().activeSelf());
    EXPECT_EQ(panel().xpAmountGet, fullXp(true));
    EXPECT_EQ(panel().lineText->text(), "Bravo! You are a great adventurer!");
    EXPECT_EQ(panel().coinsGotText->text(), "You won this much coins :)");

    // The same scene's panel again (after an ad closed): the repeat amount.
    panel().gameObject().setActive(false);
    endRun(40, 1);
    EXPECT_EQ(panel().xpAmountGet, fullXp(false));
}

TEST_F(EndPanel, ThePickedCoinsAreBankedAndShown) {
    DefaultVehicleValues& values = *DefaultVehicleValues::Instance();
    const int before = ReturnInfo::Instance()->getCoinNumber();
    values.coinsPicked = 7;
    endRun(20, 0.5f);
    EXPECT_EQ(ReturnInfo::Instance()->getCoinNumber(), before + 7);
    EXPECT_EQ(panel().textIntCoins->text(), "7");
}

TEST_F(EndPanel, TheDoubleRewardPaysTheXpAgainAfterAPause) {
    EndLogic::hasRechedEnd = true;
    endRun(40, 1);
    const int paid = panel().xpAmountGet;
    ASSERT_GT(paid, 0);
    panel().showXpDoubleOnAds();
    game.advance(EndLogic::doubleXpDelay - 0.1);
    EXPECT_TRUE(panel().isInvoking("delayedDoubleXp"));
    game.advance(0.2);
    EXPECT_FALSE(panel().isInvoking("delayedDoubleXp"));
}

} // namespace
} // namespace paw::test
