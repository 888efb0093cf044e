#include "tests/game/vehicle/LevelRun.hpp"

#include "game/vehicle/course/dogReactionColider.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "scenes/vehicle/Course.hpp"

#include <cmath>

namespace paw::test {
namespace {

TEST(LevelRun, LevelOneDrivesToItsFinishTheSameWayTwiceAndPicksEveryCoin) {
    const LevelRunResult first = driveLevel(1, kLevel1JumpAfter);
    ASSERT_TRUE(first.finished) << "stopped at x " << first.endAt.x;
    EXPECT_GT(first.endAt.x, scenes::vehicle::courseOfLevel1().levelLength);
    EXPECT_EQ(first.coins, scenes::vehicle::courseOfLevel1().coins());

    const LevelRunResult second = driveLevel(1, kLevel1JumpAfter);
    EXPECT_EQ(second.endAt.x, first.endAt.x);
    EXPECT_EQ(second.endAt.y, first.endAt.y);
    EXPECT_EQ(second.runTime, first.runTime);
    EXPECT_EQ(second.coins, first.coins);
}

// Every upgrade stage of every vehicle drives off on the gas as the lobby leaves it, on the loose
// grip of the first vehicle's early stages and on the firm grip of the upgrades and of the vehicles
// bought, the heavy fifth one too.
TEST(LevelRun, EveryStageDrivesOffOnTheGasAndStaysOnItsWheels) {
    for (int vehicle = 1; vehicle <= 5; ++vehicle)
        for (int stage = 1; stage <= 4; ++stage) {
            SCOPED_TRACE(testing::Message() << "vehicle " << vehicle << " stage " << stage);
            auto driver = driverIn(1, stage, vehicle);
            ASSERT_NE(driver->drive(), nullptr);
            const float startX = driver->body().position().x;
            GasOnTheGround pedals(driver->gas());
            const double end = driver->now() + 5;
            while (driver->now() < end) {
                pedals.beforeFrame();
                driver->game.frame();
            }
            pedals.release();
            EXPECT_GT(driver->body().position().x - startX, 10);
            EXPECT_LT(std::abs(driver->body().rotation()), 45) << "on its wheels";
        }
}

// Each later course is longer, its finish opens the level after it, and the vehicle drives to it on
// the gas alone, on level 2 with a jump over the rock at the foot of the first hill.
TEST(LevelRun, LevelsTwoToNineFinishOpensTheNextLevelAndEachDrivesToIt) {
    using CourseOf = const scenes::vehicle::Course& (*)();
    const struct {
        int level;
        CourseOf course;
        float jumpAfter;
    } levels[] = {{2, scenes::vehicle::courseOfLevel2, kLevel2JumpAfter},
                  {3, scenes::vehicle::courseOfLevel3, -1},
                  {4, scenes::vehicle::courseOfLevel4, -1},
                  {5, scenes::vehicle::courseOfLevel5, -1},
                  {6, scenes::vehicle::courseOfLevel6, -1},
                  {7, scenes::vehicle::courseOfLevel7, -1},
                  {8, scenes::vehicle::courseOfLevel8, -1},
                  {9, scenes::vehicle::courseOfLevel9, -1}};
    float previousLength = scenes::vehicle::courseOfLevel1().levelLength;
    for (const auto& each : levels) {
        SCOPED_TRACE(each.level);
        const scenes::vehicle::Course& course = each.course();
        EXPECT_GT(course.levelLength, previousLength) << "each course is longer than the one before";
        previousLength = course.levelLength;
        const LevelRunResult run = driveLevel(each.level, each.jumpAfter);
        EXPECT_EQ(run.levelCurrentToDone, each.level + 1);
        EXPECT_TRUE(run.finished) << "stopped at x " << run.endAt.x;
        EXPECT_GT(run.endAt.x, course.levelLength);
    }
}

// Flies the vehicle knocks away fade and go: left in the road they were pushed on ahead of it and
// wedged against a climb.
TEST(LevelRun, KnockedFliesFadeAwayAndLeaveTheRoad) {
    auto driver = driverIn(1);
    ASSERT_NE(driver->drive(), nullptr);
    engine::GameObject* flies = driver->world().find("Flies");
    ASSERT_NE(flies, nullptr);
    auto* rider = driver->world().findObjectOfType<dogReactionColider>();
    ASSERT_NE(rider, nullptr);
    rider->onTriggerEnter2D(*flies->getComponent<engine::Collider2D>());
    driver->game.advance(2);
    EXPECT_TRUE(flies->activeSelf()) << "still flying off";
    EXPECT_EQ(flies->getComponent<engine::Rigidbody2D>()->bodyType(), engine::RigidbodyType2D::Dynamic);
    driver->game.advance(3);
    EXPECT_FALSE(flies->activeSelf());
}

} // namespace
} // namespace paw::test
