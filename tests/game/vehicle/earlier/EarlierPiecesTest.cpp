/*
 * Exercises a set of small, mostly unrelated components one at a time in a bare test world. Each
 * test builds the few objects its component needs, fills in the references and usually runs a
 * frame so the component can start. It then calls handlers directly, pushes a key or advances
 * time, and checks texts, flags, positions or physics state. References have to be set before that
 * first frame, while values that starting would overwrite are set after it.
 */
#include "tests/support/TestGame.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/animation/AnimatorControllerBuilder.hpp"
#include "engine/objects/Transform.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/physics/WheelJoint2D.hpp"
#include "engine/ui/Text.hpp"
#include "game/vehicle/RealWalkLogic.hpp"
#include "game/vehicle/earlier/CameraController2.hpp"
#include "game/vehicle/earlier/EndGame.hpp"
#include "game/vehicle/earlier/Jetpack.hpp"
#include "game/vehicle/earlier/PlayerController.hpp"
#include "game/vehicle/earlier/Strings_All.hpp"
#include "game/vehicle/earlier/VehicleChange.hpp"
#include "game/vehicle/earlier/VehicleLevelBool.hpp"
#include "game/vehicle/earlier/countFuel.hpp"
#include "game/vehicle/earlier/moveVehicleScript.hpp"
#include "game/vehicle/earlier/playerControllerNew.hpp"
#include "game/vehicle/earlier/raycastCheckIfHitMatch.hpp"
#include "game/vehicle/walk/realWalkDevToggle.hpp"

#include <gtest/gtest.h>

#include <string>

namespace paw::test {
namespace {

struct EarlierPieces : ::testing::Test {
    TestGame game;
    engine::World& world() { return game.world(); }
    // The tag matters as much as the name here, since several components decide by tag what they
    // have touched.
    engine::GameObject& make(std::string name, engine::Vector3 at = {}, std::string tag = "Untagged") {
        engine::GameObject& o = world().createObject(std::move(name));
        o.setTag(std::move(tag));
        o.transform().setPosition(at);
        return o;
    }
    engine::Text& text(std::string name) {
        return world().createUIObject(std::move(name)).addComponent<engine::Text>();
    }
    // Only queues the event; the frames that follow let the component see it.
    void press(std::string key) {
        world().input().push({engine::InputEvent::Kind::KeyDown, 0, {}, std::move(key), true});
    }
};

TEST_F(EarlierPieces, TheSixthPickupShowsTheEndPanelTheFifthDoesNot) {
    auto& player = make("Player").addComponent<PlayerController>();
    player.countText = &text("countText");
    player.scoreText = &text("scoreText");
    player.endPanel = &make("EndPanel");
    // This frame writes the zero count and hides the end panel, which was made active.
    game.frame();
    EXPECT_EQ(player.countText->text(), "Picked up:0 Xp");
    EXPECT_FALSE(player.endPanel->activeSelf());
    for (int n = 1; n <= 6; ++n) {
        auto& pickup = make("Coin", {}, "PickUp").addComponent<engine::BoxCollider2D>();
        // The handler is called directly, so no bodies or overlaps are needed. The count passes
        // the limit at 6: after the fifth pickup the panel is still hidden.
        player.onTriggerEnter2D(pickup);
        EXPECT_FALSE(pickup.gameObject().activeSelf());
        EXPECT_EQ(player.countText->text(), "Picked up:" + std::to_string(n) + " Xp");
        EXPECT_EQ(player.endPanel->activeSelf(), n == 6) << n;
    }
    EXPECT_EQ(player.scoreText->text(), "YOU PICKED UP 5 COINS! BRAVO!");
    auto& other = make("Rock").addComponent<engine::BoxCollider2D>();
    player.onTriggerEnter2D(other);
    EXPECT_EQ(player.count, 6) << "only pickups count";
}

struct FuelCase {
    float fuel;
    bool takesThePedals;
};

TEST_F(EarlierPieces, TheEarlierPedalsRefuseAnEmptyTank) {
    for (const FuelCase c : {FuelCase{0, false}, FuelCase{-1, false}, FuelCase{0.5f, true}}) {
        SCOPED_TRACE(c.fuel);
        auto& drive = make("Vehicle").addComponent<playerControllerNew>();
        game.frame();
        // Set after the frame, because starting fills the tank from startingFuelTime and would
        // overwrite the value under test. Exactly 0 already counts as empty, while 0.5 is enough.
        drive.currentFuelTime = c.fuel;
        drive.gasDown();
        drive.brakeDown();
        EXPECT_EQ(drive.moveForward, c.takesThePedals);
        EXPECT_EQ(drive.moveReverse, c.takesThePedals);
        // A single release call serves both pedals and clears both directions.
        drive.pedalUp();
        EXPECT_FALSE(drive.moveForward || drive.moveReverse);
        world().destroy(drive.gameObject());
    }
}

TEST_F(EarlierPieces, TheEarlierTankDrainsWhileTheGasIsDownThenTheMotorStops) {
    engine::GameObject& car = make("Vehicle");
    car.addComponent<engine::Rigidbody2D>();
    engine::GameObject& wheel = make("Wheel");
    auto& axle = car.addComponent<engine::WheelJoint2D>();
    axle.setConnectedBody(&wheel.addComponent<engine::Rigidbody2D>());
    auto& drive = car.addComponent<playerControllerNew>();
    drive.wheelJoint = &axle;
    drive.fuelText = &text("fuelText");
    // A tank of one second: half is left after 0.5 s, and the further 0.6 s goes past the end, at
    // 1.1 s. The gas is never released, so only the empty tank can stop the motor.
    drive.startingFuelTime = 1;
    game.frame();
    drive.gasDown();
    game.advance(0.5);
    EXPECT_TRUE(axle.useMotor());
    EXPECT_NEAR(drive.currentFuelTime, 0.5f, 0.05f);
    // rfind with position 0 matches only at the start of the text, which leaves the later decimals
    // free to vary with the frame times.
    EXPECT_EQ(drive.fuelText->text().rfind("Fuel=0.", 0), 0u) << drive.fuelText->text();
    game.advance(0.6);
    EXPECT_FALSE(drive.moveForward);
    EXPECT_FALSE(axle.useMotor());
    EXPECT_FLOAT_EQ(axle.motor().motorSpeed, 0);
}

TEST_F(EarlierPieces, TheEarlierStagesAndNames) {
    // The pairs sit on both sides of each step: 1 and 2, 3 and 4, 7 and 8. Level 0 shares the
    // first stage, and 12 stays in the last.
    const std::pair<int, int> stages[] = {{0, 1}, {1, 1}, {2, 2}, {3, 2}, {4, 3}, {7, 3}, {8, 4}, {12, 4}};
    for (const auto& [level, stage] : stages)
        EXPECT_EQ(VehicleLevelBool::VehicleLevel(level), stage) << level;
    // Numbers without a name of their own, here 0 and 9, get the name of vehicle 1.
    const std::pair<int, std::string_view> names[] = {{1, "Wooden skate \n (Totaly not cool)"},
                                                      {2, "Skate with real wheels \n (A bit better)"},
                                                      {4, "Skate master 2000 \n (It says 2000 so its good)"},
                                                      {9, "Wooden skate \n (Totaly not cool)"},
                                                      {0, "Wooden skate \n (Totaly not cool)"}};
    for (const auto& [vehicle, name] : names)
        EXPECT_EQ(Strings_All::VehicleNames(vehicle), name) << vehicle;
}

TEST_F(EarlierPieces, ClosingTheWalkPanelHandsItsValuesToTheWalk) {
    auto& walk = make("RealWalk").addComponent<RealWalkLogic>();
    // Disabled so that the walk does not run by itself; the test only looks at the fields handed
    // to it.
    walk.setEnabled(false);
    engine::GameObject& panel = make("walkTestPanel");
    // The panel starts closed, so the first click opens it and the second closes it. Only closing
    // copies the values, which is why accDrift is still 1 in between.
    panel.setActive(false);
    auto& toggle = make("devToggle").addComponent<realWalkDevToggle>();
    toggle.panel = &panel;
    toggle.realWalk = &walk;
    toggle.values = {.accDrift = 2.5f, .walkingAfter = 3, .stoppedAfter = 4, .speed = 6, .invokeTime = 0.2f};
    toggle.onClick();
    EXPECT_TRUE(panel.activeSelf());
    EXPECT_FLOAT_EQ(walk.accDrift, 1) << "opening hands nothing";
    toggle.onClick();
    EXPECT_FALSE(panel.activeSelf());
    EXPECT_FLOAT_EQ(walk.accDrift, 2.5f);
    EXPECT_EQ(walk.TimesChangedPosTOvalueAsWalking, 3);
    EXPECT_EQ(walk.TimesChangedPosTOvalueAsStop, 4);
    EXPECT_FLOAT_EQ(walk.speed, 6);
    EXPECT_FLOAT_EQ(walk.invokeTime, 0.2f);
}

TEST_F(EarlierPieces, TheCarouselSlidesThroughItsFourVehicles) {
    auto& carousel = make("VehicleChange").addComponent<VehicleChange>();
    // The carousel works through these animator parameters. One state is enough, because the test
    // reads parameters and positions, not the motion.
    engine::AnimatorController::Builder b;
    b.state("idle", 1, true)
        .boolParameter("GoRightB")
        .boolParameter("GoLeftB")
        .boolParameter("StopIt")
        .trigger("GoRight");
    const auto slides = b.build();
    for (int n = 1; n <= VehicleChange::vehicles; ++n) {
        // Vehicle n stands at x = n. A vehicle that slides in and then stands at x = 1 must
        // therefore have been moved there.
        engine::GameObject& v = make("vehicle" + std::to_string(n), {static_cast<float>(n), 0, 0});
        v.addComponent<engine::Animator>(slides);
        // Only the first vehicle is showing, to match the carousel's starting choice.
        if (n > 1) v.setActive(false);
        carousel.Vehicle[static_cast<size_t>(n - 1)] = &v;
    }
    carousel.leftButton = &make("left");
    carousel.rightButton = &make("right");
    carousel.vehicleText = &text("vehicleText");
    game.frame();
    EXPECT_FALSE(carousel.leftButton->activeSelf());
    // Gives the pair (GoRightB, GoLeftB) of vehicle n, counted from 1. An active vehicle is not
    // required, so one that has just left can be asked too.
    const auto bools = [&](int n) {
        auto* a = carousel.Vehicle[static_cast<size_t>(n - 1)]->getComponent<engine::Animator>();
        return std::pair{a->getBool("GoRightB"), a->getBool("GoLeftB")};
    };
    // Each click to the right brings in vehicle k while vehicle k - 1 leaves to the left, hence
    // (false, true) on the one before.
    for (int k = 2; k <= 4; ++k) {
        carousel.ClickRightButton();
        EXPECT_EQ(carousel.vehicleText->text(), std::to_string(k));
        EXPECT_TRUE(carousel.Vehicle[static_cast<size_t>(k - 1)]->activeSelf());
        EXPECT_EQ(bools(k - 1), std::pair(false, true)) << k;
    }
    EXPECT_TRUE(carousel.leftButton->activeSelf());
    EXPECT_FALSE(carousel.rightButton->activeSelf());
    // Going back from 4, the old vehicle leaves to the right and vehicle 3 comes in at x = 1,
    // though it was made at x = 3. The right button returns because there is again a vehicle
    // beyond.
    carousel.ClickLeftButton();
    EXPECT_EQ(carousel.vehicleText->text(), "3");
    EXPECT_TRUE(carousel.rightButton->activeSelf());
    EXPECT_EQ(bools(4), std::pair(true, false));
    EXPECT_FLOAT_EQ(carousel.Vehicle[2]->transform().position().x, 1) << "at the first vehicle's place";
    // Two more clicks lead from 3 to 1. At that end the left button hides, vehicle 2 is switched
    // off and vehicle 1 is told to stop.
    carousel.ClickLeftButton();
    carousel.ClickLeftButton();
    EXPECT_EQ(carousel.CurrentVehicle, 1);
    EXPECT_FALSE(carousel.leftButton->activeSelf());
    EXPECT_FALSE(carousel.Vehicle[1]->activeSelf());
    EXPECT_TRUE(carousel.Vehicle[0]->getComponent<engine::Animator>()->getBool("StopIt"));
}

TEST_F(EarlierPieces, TheEarlierFuelCounterCountsDownWholeUnitsUntilStopped) {
    auto& counter = make("countFuel").addComponent<countFuel>();
    counter.fuelText = &text("fuelText");
    game.frame();
    EXPECT_EQ(counter.currentTime, 10);
    counter.countFuelVoid();
    // The extra 0.05 s puts the third tick safely behind: 10 - 3 = 7. FuelAmount is static, so it
    // is read from the class and not from this counter.
    game.advance(3.05);
    EXPECT_EQ(countFuel::FuelAmount, 7);
    EXPECT_EQ(counter.fuelText->text(), "Fuel=7");
    counter.StopCountFuelVoid();
    // Two seconds more would bring the amount to 5 if the countdown were still running.
    game.advance(2);
    EXPECT_EQ(countFuel::FuelAmount, 7);
}

TEST_F(EarlierPieces, TheEarlierCameraKeepsItsFirstOffset) {
    engine::GameObject& target = make("Vehicle", {2, 1, 0});
    auto& camera = make("Camera", {5, 4, -10}).addComponent<CameraController2>();
    camera.target = &target;
    // The offset is taken in this frame, so it must run before the target moves. It is (5, 4, -10)
    // - (2, 1, 0) = (3, 3, -10), and the new target at (20, -3, 0) puts the camera at (23, 0,
    // -10).
    game.frame();
    target.transform().setPosition({20, -3, 0});
    game.frame();
    const engine::Vector3 at = camera.transform().position();
    EXPECT_FLOAT_EQ(at.x, 23);
    EXPECT_FLOAT_EQ(at.y, 0);
    EXPECT_FLOAT_EQ(at.z, -10);
}

// The scene it asks for is not in the game: the engine refuses, and the level stays.
TEST_F(EarlierPieces, AVehicleOnItsBackAndStillAsksForTheEarlierEnd) {
    engine::GameObject& car = make("Vehicle");
    // A kinematic body does not fall or get turned by forces, so the car stays still at 120
    // degrees while the frames run.
    car.addComponent<engine::Rigidbody2D>().setBodyType(engine::RigidbodyType2D::Kinematic);
    car.transform().setLocalRotationZ(120);
    make("EndGame").addComponent<EndGame>().vehicle = &car;
    const std::string before = world().activeSceneName();
    game.frame();
    game.frame();
    EXPECT_EQ(world().activeSceneName(), before);
    // The name alone would not be enough, because an accepted load could still be waiting when it
    // is read.
    EXPECT_FALSE(world().sceneLoadPending());
}

TEST_F(EarlierPieces, SpaceLiftsTheJetpack) {
    engine::GameObject& pack = make("Jetpack");
    auto& body = pack.addComponent<engine::Rigidbody2D>();
    // Without gravity the speed stays at exactly 0 until the key comes, so any rise is the
    // jetpack's doing.
    body.setGravityScale(0);
    auto& jet = pack.addComponent<Jetpack>();
    jet.rbd = &body;
    jet.jump = 500;
    game.frame();
    game.frame();
    EXPECT_FLOAT_EQ(body.velocity().y, 0);
    press("space");
    game.frame();
    game.frame();
    EXPECT_GT(body.velocity().y, 0);
}

TEST_F(EarlierPieces, ADrivenIntoThingComesLoose) {
    auto& pusher = make("Vehicle").addComponent<moveVehicleScript>();
    engine::GameObject& thing = make("Flies", {}, "interactable");
    auto& body = thing.addComponent<engine::Rigidbody2D>();
    // The thing starts held in place and passable. The touch has to undo both: the body becomes
    // dynamic with a mass of 0.5, and the collider becomes solid.
    body.setBodyType(engine::RigidbodyType2D::Kinematic);
    auto& box = thing.addComponent<engine::BoxCollider2D>();
    box.setIsTrigger(true);
    pusher.onTriggerEnter2D(box);
    EXPECT_FALSE(body.isKinematic());
    EXPECT_FLOAT_EQ(body.mass(), 0.5f);
    EXPECT_FALSE(box.isTrigger());
    // The push shows as speed only after a frame has run.
    game.frame();
    EXPECT_GT(body.velocity().x, 0);
}

TEST_F(EarlierPieces, TheRayShowsTheMatchOverTheFloorAndHidesItAtAVehicle) {
    engine::GameObject& levels = make("levels2");
    levels.setActive(false);
    auto& ray = make("Ray", {0, 0, 0}).addComponent<raycastCheckIfHitMatch>();
    ray.levels2 = &levels;
    engine::GameObject& floor = make("Wall", {3, 0, 0}, "Floor");
    // The box reaches from x = 2.5 to 3.5 and from y = -2 to 2, so it stands across a ray going
    // right from the origin.
    floor.addComponent<engine::BoxCollider2D>().setSize({1, 4});
    game.advance(0.1);
    EXPECT_TRUE(levels.activeSelf());
    // Only the tag changes, not the wall, so the opposite result comes from what the ray reads on
    // the thing it hits.
    floor.setTag("Vehicle1");
    game.advance(0.1);
    EXPECT_FALSE(levels.activeSelf());
}

} // namespace
} // namespace paw::test
