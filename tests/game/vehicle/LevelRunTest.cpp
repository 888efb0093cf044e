#include "tests/game/vehicle/LevelFixture.hpp"
#include "tests/support/GasOnTheGround.hpp"

#include "game/vehicle/DefaultVehicleValues.hpp"
#include "game/vehicle/end/EndLogic.hpp"
#include "scenes/vehicle/Course.hpp"

#include <memory>

namespace paw::test {
namespace {

struct LevelRunResult {
    bool finished = false;
    engine::Vector2 endAt;
    float runTime = 0;
    int coins = 0;
};

// Level 1 on the first vehicle on the rider's pedal script, a jump asked for on the flat before the
// ramp.
LevelRunResult driveLevel1() {
    struct Driver : LevelFixture {
        void TestBody() override {}
    };
    auto driver = std::make_unique<Driver>();
    driver->SetUp();
    driver->openLevel(1);
    LevelRunResult run;
    if (!driver->drive()) {
        ADD_FAILURE() << "no vehicle shown";
        return run;
    }
    GasOnTheGround pedals(driver->gas());
    bool jumped = false;
    const double end = driver->now() + 60;
    while (!EndLogic::hasRechedEnd && driver->now() < end) {
        pedals.beforeFrame();
        driver->game.frame();
        if (!jumped && driver->body().position().x > 44) {
            jumped = true;
            driver->drive()->callOnJumpTut();
        }
    }
    run.finished = EndLogic::hasRechedEnd;
    run.runTime = Player_Wheel_Motor_V2::TimeFromStart;
    pedals.release();
    driver->game.advance(3);
    run.endAt = driver->body().position();
    run.coins = DefaultVehicleValues::Instance()->coinsPicked;
    return run;
}

TEST(LevelRun, LevelOneDrivesToItsFinishTheSameWayTwiceAndPicksEveryCoin) {
    const LevelRunResult first = driveLevel1();
    ASSERT_TRUE(first.finished) << "stopped at x " << first.endAt.x;
    EXPECT_GT(first.endAt.x, scenes::vehicle::courseOfLevel1().levelLength);
    EXPECT_EQ(first.coins, scenes::vehicle::courseOfLevel1().coins());

    const LevelRunResult second = driveLevel1();
    EXPECT_EQ(second.endAt.x, first.endAt.x);
    EXPECT_EQ(second.endAt.y, first.endAt.y);
    EXPECT_EQ(second.runTime, first.runTime);
    EXPECT_EQ(second.coins, first.coins);
}

} // namespace
} // namespace paw::test
