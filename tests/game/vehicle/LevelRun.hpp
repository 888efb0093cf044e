#pragma once

#include "tests/game/vehicle/LevelFixture.hpp"
#include "tests/support/GasOnTheGround.hpp"

#include "game/vehicle/DefaultVehicleValues.hpp"
#include "game/vehicle/OnCreateWalkGame.hpp"
#include "game/vehicle/end/EndLogic.hpp"
#include "game/vehicle/end/ReachedEndLogic.hpp"

#include <memory>

namespace paw::test {

struct LevelRunResult {
    bool finished = false;
    engine::Vector2 endAt;
    float runTime = 0;
    int coins = 0;
    int levelCurrentToDone = 0;
};

struct LevelDriver : LevelFixture {
    void TestBody() override {}
};

// A level opened on a vehicle at its upgrade stage.
inline std::unique_ptr<LevelDriver> driverIn(int level, int stage = 1, int vehicle = 1) {
    auto driver = std::make_unique<LevelDriver>();
    driver->SetUp();
    driver->openLevel(level, vehicle, stage);
    return driver;
}

// The flat before level 1's ramp.
constexpr float kLevel1JumpAfter = 44;
// Before level 2's first rock.
constexpr float kLevel2JumpAfter = 10;

// A level on the rider's pedal script, a jump asked for once past `jumpAfter` (none when it is
// below 0); the run gets a third of a second per unit of the course, twice what the first vehicle
// needs.
inline LevelRunResult driveLevel(int level, float jumpAfter = -1, int stage = 1, int vehicle = 1) {
    auto driver = driverIn(level, stage, vehicle);
    LevelRunResult run;
    if (!driver->drive()) {
        ADD_FAILURE() << "no vehicle shown";
        return run;
    }
    if (engine::GameObject* line = driver->game.find("FinishLine"))
        run.levelCurrentToDone = line->getComponent<ReachedEndLogic>()->levelCurrentToDone;
    GasOnTheGround pedals(driver->gas());
    bool jumped = jumpAfter < 0;
    const double end = driver->now() + driver->world().findObjectOfType<OnCreateWalkGame>()->levelLength / 3;
    while (!EndLogic::hasRechedEnd && driver->now() < end) {
        pedals.beforeFrame();
        driver->game.frame();
        if (!jumped && driver->body().position().x > jumpAfter) {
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

} // namespace paw::test
