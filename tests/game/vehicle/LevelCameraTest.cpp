/*
 * Opens whole vehicle levels from home and checks what surrounds the vehicle there: the variant
 * shown, the camera following it, the course's trigger zones and the engine sounds. openLevel
 * saves the active vehicle and its stage before it loads the level; camera() then gives access to
 * the shown variant, and drive() and body() reach the vehicle through it. The camera's jump state
 * (changeCam, adjustBack, normal, beforeJump) is static, so tests read it, and in one case force
 * it, on the class. Tests that open several levels restart the game before each one.
 */
#include "tests/game/vehicle/LevelFixture.hpp"

#include "engine/physics/WheelJoint2D.hpp"
#include "engine/physics/Collider2D.hpp"
#include "game/vehicle/GasScriptPickup.hpp"
#include "game/vehicle/JumpCamNormal.hpp"
#include "game/vehicle/jumpOutCoin.hpp"
#include "game/vehicle/loadRightSoundCars.hpp"
#include "game/vehicle/dirtThrowLogic.hpp"
#include "game/vehicle/dirtThrowLogicR.hpp"
#include "platform/audio/AudioSourceComponent.hpp"

#include <cmath>

namespace paw::test {
namespace {

using Camera = CameraController1;
constexpr engine::Vector3 kCameraStart{0, 3, -10};

engine::Vector3 cameraAt(const Camera& camera) {
    return camera.transform().position();
}

// The camera moves before each physics step, so it trails a moving vehicle by up to a step.
constexpr float kStepBehind = 0.2f;

// Only x and y are compared; depth plays no part.
void expectNear(engine::Vector3 a, engine::Vector3 b, const char* what, float within = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, within) << what;
    EXPECT_NEAR(a.y, b.y, within) << what;
}

TEST_F(LevelFixture, EachVehicleAndStageShowsItsVariantAndTheCameraFollowsIt) {
    struct Case {
        int vehicle, stage, savedFor;
        const char* shown; // the variant the camera follows, or the vehicle when followed whole
        bool whole;
        float framedX, framedY; // where the offset is measured from, beside the variant
    };
    // The later rows cover the edges. Stage 7 is held to variant 4, vehicle 0 falls back to
    // vehicle 1 and the stage saved for it, and vehicle 7 ends with Vehicle1 followed whole and no
    // variant shown. Vehicle 5 at stage 1 is framed from a point 3 to the left of its variant and
    // 3.75 above it.
    const Case cases[] = {
        {1, 1, 1, "Vehicle1/Variant1", false, 0, 0},  {3, 3, 3, "Vehicle3/Variant3", false, 0, 0},
        {2, 2, 2, "Vehicle2/Variant2", false, 0, 0},  {4, 7, 4, "Vehicle4/Variant4", false, 0, 0},
        {0, 2, 1, "Vehicle1/Variant2", false, 0, 0},  {5, 1, 5, "Vehicle5/Variant1", false, -3, 3.75f},
        {5, 2, 5, "Vehicle5/Variant2", false, 0, 0},  {7, 1, 7, "Vehicle1", true, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "vehicle " << c.vehicle << " at " << c.stage);
        game.restart();
        openLevel(1, c.vehicle, c.stage, c.savedFor);
        ASSERT_TRUE(inScene("WalkGameLevel1"));
        // openLevel puts 3 and 8 in the list of open bonuses, and opening the level has to take
        // the 8 out.
        EXPECT_FALSE(levelsBonusOpen()) << "daily bonus 8 is marked in every case";
        engine::GameObject* shown = world().find(c.shown);
        ASSERT_NE(shown, nullptr);
        EXPECT_TRUE(shown->activeInHierarchy());
        EXPECT_EQ(camera().player.get(), shown);
        // Null means that no variant matches, and the fixture's drive() returns null in that case
        // as well.
        EXPECT_EQ(camera().getCorrectActiveVehicleWithLevel(), c.whole ? nullptr : shown);
        // The count runs over every vehicle, so a variant left showing under another one fails
        // too.
        int variantsShown = 0;
        for (const auto& vehicle : camera().Vehicle)
            for (size_t k = 0; k < vehicle->transform().childCount(); ++k)
                variantsShown += vehicle->transform().getChild(k)->gameObject().activeInHierarchy();
        EXPECT_EQ(variantsShown, c.whole ? 0 : 1);
        // A variant starts 1.4 above its vehicle's place at the origin.
        const engine::Vector3 framed{c.framedX, c.whole ? 0 : 1.4f + c.framedY, 0};
        // The offset is the camera's start minus the framed point. For a plain variant that is 3 -
        // 1.4 = 1.6 in y; for vehicle 5 at stage 1 it is 0 + 3 = 3 in x and 3 - (1.4 + 3.75) =
        // -2.15 in y.
        expectNear(camera().offset, kCameraStart - framed, "offset from the start");
        if (!c.whole) {
            for (auto* can : world().findObjectsOfType<GasScriptPickup>()) {
                EXPECT_FLOAT_EQ(can->addThisMuchGas, Player_Wheel_Motor_V2::startingFuelTimePass)
                    << "each can holds this run's budget";
            }
        }
        game.frame();
        // The camera stands at one and a half times the offset from what it follows: a plain
        // variant at y 1.4 puts it at 1.4 + 1.6 * 1.5 = 3.8.
        expectNear(cameraAt(camera()), shown->transform().position() + camera().offset * 1.5f, "on the follow point",
                   kStepBehind);
    }
}

TEST_F(LevelFixture, AnExtraLifeStandsTheVehicleUprightAheadAndAboveWithAFullTankAndTheMotorOff) {
    openLevel(1, 3, 3);
    ASSERT_EQ(camera().child.get(), world().find("Vehicle3/Variant3"));
    gas().onPointerDown({});
    game.advance(2);
    engine::Transform& variant = camera().child->transform();
    // The vehicle is turned nearly over and its tank emptied by hand. Its position is taken only
    // after the half second that follows, because the new life moves it 6 ahead and 3 up from
    // where it is at the call.
    variant.setRotationZ(170);
    Player_Wheel_Motor_V2::currentFuelTime = 0;
    game.advance(0.5);
    const engine::Vector3 before = variant.localPosition();
    camera().newlifeAfterAdsRotateBack();
    EXPECT_EQ(variant.localRotationZ(), 0);
    EXPECT_FLOAT_EQ(variant.localPosition().x, before.x + 6);
    EXPECT_FLOAT_EQ(variant.localPosition().y, before.y + 3);
    EXPECT_EQ(variant.localPosition().z, 0);
    EXPECT_FLOAT_EQ(Player_Wheel_Motor_V2::currentFuelTime, Player_Wheel_Motor_V2::startingFuelTimePass);
    EXPECT_FALSE(drive()->hasEnded);
    // The pedal pressed at the start was not let go in this test, so an old press does not switch
    // the motor back on by itself.
    EXPECT_FALSE(drive()->wheelJoint->useMotor()) << "it waits for the gas";
}

// Two jumps in a row on the flat: in the air the camera keeps the take-off height, after each landing
// it settles and follows again.
TEST_F(LevelFixture, TheCameraHoldsEachJumpsTakeOffHeightAndFollowsAgainAfterEachLanding) {
    openLevel(1);
    game.advance(1);
    for (int jump = 1; jump <= 2; ++jump) {
        SCOPED_TRACE(jump);
        drive()->callOnJumpTut();
        // The jump follows its request with a short delay, so the test waits for changeCam before
        // it relies on the take-off height in beforeJump.
        runUntil([] { return Camera::changeCam.get(); }, 1);
        bool rose = false;
        runUntil([&] {
            // The height is checked only while the body is more than 0.5 above take-off, where a
            // camera still following it would be clearly off. With an offset of 1.6 the camera
            // must stay 2.4 above the take-off height.
            if (body().position().y > Camera::beforeJump.get().y + 0.5f) {
                rose = true;
                EXPECT_NEAR(cameraAt(camera()).y, Camera::beforeJump.get().y + 1.5f * camera().offset.y, 1e-3);
            }
            return !Camera::changeCam;
        }, 3);
        // Without this, a jump that stayed low would skip the height check and still pass.
        EXPECT_TRUE(rose);
        game.advance(0.5);
        // Half a second after landing the camera must be part of the way back, with fraction
        // strictly between 0 and 1.
        EXPECT_TRUE(Camera::adjustBack) << "settling";
        EXPECT_GT(camera().fraction, 0);
        EXPECT_LT(camera().fraction, 1);
        // These two seconds also take the next request past the two-second limit between jumps;
        // sooner, the second jump would be refused.
        game.advance(2);
        EXPECT_TRUE(Camera::normal);
    }
    gas().onPointerDown({});
    game.advance(1.5);
    EXPECT_GT(body().position().x, 1) << "it drove";
    expectNear(cameraAt(camera()), body().transform().position() + camera().offset * 1.5f, "following", kStepBehind);
}

// The course's zones answer the vehicle only: the camera settles, a hidden coin comes out.
TEST_F(LevelFixture, TheCoursesZonesAnswerTheVehicleOnly) {
    openLevel(1);
    engine::Collider2D& vehicle = *drive()->getComponent<engine::Collider2D>();
    engine::Collider2D& floor = *world().find("Ground")->getComponent<engine::Collider2D>();
    auto& settle = *world().find("CamSettleZone")->getComponent<JumpCamNormal>();
    auto& coinZone = *world().find("CoinZone")->getComponent<jumpOutCoin>();
    // The ground goes first because the vehicle's pass brings the coin out and nothing hides it
    // again. The camera flags are set anew in each pass, and the handlers are called directly, so
    // nothing has to drive to the zones.
    for (engine::Collider2D* other : {&floor, &vehicle}) {
        const bool isVehicle = other == &vehicle;
        SCOPED_TRACE(isVehicle ? "the vehicle" : "the ground");
        Camera::changeCam = true;
        Camera::adjustBack = false;
        settle.onTriggerEnter2D(*other);
        EXPECT_EQ(Camera::changeCam.get(), !isVehicle);
        EXPECT_EQ(Camera::adjustBack.get(), isVehicle);
        coinZone.onTriggerEnter2D(*other);
        EXPECT_EQ(coinZone.enableCoin->activeSelf(), isVehicle);
    }
}

TEST_F(LevelFixture, EachEngineSoundSourceTakesTheActiveVehiclesClip) {
    struct Case {
        int vehicle;
        const char *start, *loop, *end;
        float pitch;
    };
    // Vehicles 2, 3 and 4 share one set of clips and differ only in pitch, while vehicle 6 gets
    // the clips and pitch of vehicle 1.
    const Case cases[] = {
        {1, "CARS/oneStart", "CARS/oneLoop", "CARS/oneEnd", 1},
        {2, "CARS/twoStart", "CARS/twoLoop", "CARS/twoEnd", 1},
        {3, "CARS/twoStart", "CARS/twoLoop", "CARS/twoEnd", 1.1f},
        {4, "CARS/twoStart", "CARS/twoLoop", "CARS/twoEnd", 1.4f},
        {5, "CARS/threeStart", "CARS/threeLoop", "CARS/threeEnd", 1},
        {6, "CARS/oneStart", "CARS/oneLoop", "CARS/oneEnd", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.vehicle);
        game.restart();
        openLevel(1, c.vehicle);
        int sources = 0;
        for (auto* sound : world().findObjectsOfType<loadRightSoundCars>()) {
            auto* source = sound->getComponent<platform::AudioSourceComponent>();
            ++sources;
            EXPECT_FLOAT_EQ(source->pitch(), c.pitch);
            // A source without a clip gives an empty name, which then fails the comparison with an
            // expected clip.
            const std::string clip = source->clip() ? source->clip()->name() : "";
            if (sound->startCar) {
                EXPECT_EQ(clip, c.start);
            }
            if (sound->loopCar) {
                EXPECT_EQ(clip, c.loop);
            }
            if (sound->endCar) {
                EXPECT_EQ(clip, c.end);
            }
            if (sound->brakeCar) {
                // rfind from position 0 can match only at the very start, so npos means that the
                // name does not begin with CARS/.
                EXPECT_EQ(clip.rfind("CARS/", 0), std::string::npos) << "left as the scene has it";
            }
        }
        // The count keeps the loop from passing when it finds no sources to check.
        EXPECT_EQ(sources, 4);
    }
}

} // namespace
} // namespace paw::test
