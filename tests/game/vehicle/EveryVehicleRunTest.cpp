#include "tests/game/vehicle/LevelRun.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace paw::test {
namespace {

struct VehicleStage {
    int vehicle;
    int stage;
};

struct LevelOnTheGas {
    int level;
    float jumpAfter;
};

constexpr LevelOnTheGas kLevels[] = {{1, kLevel1JumpAfter}, {2, kLevel2JumpAfter}, {3, -1}, {4, -1}, {5, -1},
                                     {6, -1},          {7, -1},          {8, -1}, {9, -1}};

std::vector<VehicleStage> everyVehicleAndStage() {
    std::vector<VehicleStage> all;
    for (int vehicle = 1; vehicle <= 5; ++vehicle)
        for (int stage = 1; stage <= 4; ++stage)
            all.push_back({vehicle, stage});
    return all;
}

// One entry a vehicle and stage, so the suite drives them side by side.
class EveryVehicleRun : public ::testing::TestWithParam<VehicleStage> {};

// Every vehicle as bought and at each upgrade stage gets through each level on the rider's pedal
// script, with the jumps levels 1 and 2 ask for.
TEST_P(EveryVehicleRun, FinishesEveryLevelOnTheGasAlone) {
    const VehicleStage each = GetParam();
    for (const LevelOnTheGas level : kLevels) {
        SCOPED_TRACE(testing::Message() << "level " << level.level);
        const LevelRunResult run = driveLevel(level.level, level.jumpAfter, each.stage, each.vehicle);
        EXPECT_TRUE(run.finished) << "stopped at x " << run.endAt.x;
    }
}

INSTANTIATE_TEST_SUITE_P(Vehicles, EveryVehicleRun, ::testing::ValuesIn(everyVehicleAndStage()),
                         [](const auto& info) {
                             return "Vehicle" + std::to_string(info.param.vehicle) + "Stage" +
                                    std::to_string(info.param.stage);
                         });

} // namespace
} // namespace paw::test
