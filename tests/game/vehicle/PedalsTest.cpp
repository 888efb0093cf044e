/*
 * Checks the chain from pedal to drive to fuel display. The first case builds a fleet, gives a
 * pedal the vehicles and the test values, and after one frame compares the drive the pedal picked
 * with the one expected. The second skips that lookup, sets the target by hand and sends pointer
 * events to see how gas and brake yield to each other. The last ties a gauge to a drive and
 * compares its slider with the static fuel time that the running drive counts down.
 */
#include "tests/game/vehicle/DriveFixture.hpp"

#include "engine/objects/PointerEvent.hpp"
#include "engine/ui/Slider.hpp"
#include "game/vehicle/BrakeScript.hpp"
#include "game/vehicle/FuelGauge.hpp"
#include "game/vehicle/GasButtonScript.hpp"

namespace paw::test {
namespace {

using Drive = Player_Wheel_Motor_V2;

// Five vehicles of four variants each, every variant with its own drive; no physics.
struct Pedals : DriveFixture {
    // Slot 0 holds vehicle 1, as in drives. The fleet must be built before a pedal is made,
    // because pedal() hands this array over as it then stands.
    VehicleObjects vehicles;
    std::vector<std::vector<Drive*>> drives;
    std::vector<engine::GameObject*> made; // the roots to remove after a case

    // Turns the test override on, so vehicle and level come from the arguments and not from the
    // save. Numbers outside 1 to 5 are allowed, to test the fallback.
    void fleet(int active, int level) {
        engine::GameObject& holder = make("DefaultVehicleValues", {0, 0});
        made.push_back(&holder);
        values = &holder.addComponent<DefaultVehicleValues>();
        values->VehicleLevelTest = true;
        values->defaultVehicleTest = active;
        values->setVehicleLevelTest = level;
        drives.assign(5, {});
        for (int n = 1; n <= 5; ++n) {
            engine::GameObject& root = make("Vehicle" + std::to_string(n), {0, 0});
            vehicles[n - 1] = &root;
            made.push_back(&root);
            for (int v = 0; v < 4; ++v) {
                // Off before the drive comes: only the chosen variant would be wired to drive.
                engine::GameObject& variant = make("Variant" + std::to_string(v), {0, 0}, &root.transform());
                variant.setActive(false);
                drives[n - 1].push_back(&make("Body", {0, 0}, &variant.transform()).addComponent<Drive>());
            }
        }
    }
    // The frame lets the removal go through before the next case adds its own
    // DefaultVehicleValues, since a second one beside a live one removes itself.
    void clearFleet() {
        for (engine::GameObject* o : made)
            world().destroy(*o);
        made.clear();
        game.frame();
    }
    // The fields are filled before the frame, because the pedal has to find its target during that
    // frame and the caller reads it right after.
    template <class Pedal> Pedal& pedal() {
        engine::GameObject& object = make("Pedal", {0, 0});
        made.push_back(&object);
        Pedal& p = object.addComponent<Pedal>();
        p.vehicles = vehicles;
        p.vehicleValues = values;
        game.frame();
        return p;
    }
};

TEST_F(Pedals, BothPedalsWorkTheActiveVehiclesVariantForItsLevel) {
    struct Case {
        int active, level, vehicle, variant;
    };
    // Levels map to variants 0 to 3, and 9 stays at the last one. Vehicles 7 and 0 do not exist
    // and fall back to vehicle 1, so {7, 2} expects drives[0][1].
    for (const Case& c :
         {Case{2, 3, 2, 2}, Case{3, 1, 3, 0}, Case{5, 9, 5, 3}, Case{7, 2, 1, 1}, Case{0, 4, 1, 3}}) {
        SCOPED_TRACE(testing::Message() << "vehicle " << c.active << " level " << c.level);
        fleet(c.active, c.level);
        Drive* expected = drives[c.vehicle - 1][c.variant];
        EXPECT_EQ(pedal<GasButtonScript>().target, expected);
        EXPECT_EQ(pedal<BrakeScript>().target, expected);
        clearFleet();
    }
}

TEST_F(DriveFixture, ThePedalsPressAndReleaseTheGasAndTheBrake) {
    build(1, 1);
    auto& gas = make("Gas pedal", {0, 0}).addComponent<GasButtonScript>();
    gas.target = drive;
    auto& brake = make("Brake pedal", {0, 0}).addComponent<BrakeScript>();
    brake.target = drive;
    const engine::PointerEvent press{};
    gas.onPointerDown(press);
    EXPECT_TRUE(drive->onDownF && drive->moveForward && rearAxle->useMotor());
    // The gas is not let go before the brake goes down, so the release of the brake has a held gas
    // to return to.
    brake.onPointerDown(press);
    EXPECT_TRUE(drive->moveReverse);
    EXPECT_FLOAT_EQ(rearAxle->motor().maxMotorTorque, 1000);
    brake.onPointerUp(press);
    EXPECT_TRUE(drive->moveForward) << "the gas still held takes over again";
    EXPECT_FLOAT_EQ(rearAxle->motor().motorSpeed, -drive->MaxMotorSpeedDefT);
    gas.onPointerUp(press);
    EXPECT_FALSE(drive->onDownF || drive->moveForward || rearAxle->useMotor());
}

TEST_F(DriveFixture, TheGaugeIsFullAtTheBudgetAndShowsTheTankEachFrame) {
    build(1, 4);
    engine::GameObject& bar = make("FuelBar", {0, 0});
    auto& slider = bar.addComponent<engine::Slider>();
    auto& gauge = bar.addComponent<FuelGauge>();
    drive->fuelGauge = &gauge;
    gauge.setFuelTime();
    // The full tank is 33 * 1.17 = 38.61, so ten seconds of gas leave about 28.61.
    EXPECT_FLOAT_EQ(slider.maxValue(), 33 * 1.17f);
    EXPECT_FLOAT_EQ(slider.value(), slider.maxValue());
    drive->MoveForwardOnButtonDown();
    seconds(10);
    EXPECT_FLOAT_EQ(slider.value(), Drive::currentFuelTime);
    EXPECT_NEAR(slider.value(), 33 * 1.17f - 10, 0.05f);
    // Adding fuel moves the slider at once but not the drive's own time, hence the lead of 5 with
    // no frame in between.
    gauge.addFuel(5);
    EXPECT_FLOAT_EQ(slider.value(), Drive::currentFuelTime + 5);
}

} // namespace
} // namespace paw::test
