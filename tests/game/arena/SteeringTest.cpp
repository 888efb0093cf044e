/*
 * Drives the arena's ball through the live player and physics body and checks how steering turns
 * into torque, spin and jumps. The roll and spin cases set the state by hand and call fixedUpdate
 * directly, so one step is judged at a time. The jump, mode button, tilt and joystick cases go
 * through presses, taps, sensor readings and pointer events, with game time passing in between.
 * The player has to have landed before any of this, so each test opens the arena and lands first.
 */
#include "tests/game/arena/ArenaFixture.hpp"

#include "engine/objects/Input.hpp"
#include "engine/ui/DrawOrder.hpp"
#include "platform/device/MotionSensor.hpp"

#include <fmt/format.h>

#include <cmath>

namespace paw::test {
namespace {

TEST_F(ArenaFixture, ARollPushesTwoAndAHalfTimesForItsFirstSecondThenFromOne) {
    openArena();
    playAndLand();
    player().btnDoRollRigth();
    struct Case {
        float rolled, t;
    };
    // Within the first second the factor is 2.5. From one second on it is the elapsed time itself,
    // so it falls to 1.0 at the boundary and is back up to 1.5 half a second later.
    for (const Case c : {Case{0.9f, 2.5f}, Case{1.0f, 1.0f}, Case{1.5f, 1.5f}}) {
        SCOPED_TRACE(c.rolled);
        // Moving the start back stands in for waiting: the next fixedUpdate sees a roll that is
        // already c.rolled seconds old.
        player().timeStart = engine::Time::time() - c.rolled;
        body().setVelocity({0, 0});
        player().fixedUpdate();
        EXPECT_NEAR(player().time, c.t, 1e-3f);
        EXPECT_NEAR(player().torqueAdd, player().groundAccel * player().calcTorqAccel * c.t, 1e-2f);
    }
}

TEST_F(ArenaFixture, TheSpinIsHeldAt1200DegreesASecond) {
    openArena();
    playAndLand();
    player().btnDoRollRigth();
    // A right roll spins negatively. The start is far past the limit, so a single fixedUpdate has
    // to bring -5000 back to -1200.
    body().setAngularVelocity(-5000);
    player().fixedUpdate();
    EXPECT_FLOAT_EQ(body().angularVelocity(), -1200);
    player().btnDoRollLeft();
    body().setAngularVelocity(5000);
    player().fixedUpdate();
    EXPECT_FLOAT_EQ(body().angularVelocity(), 1200);
}

TEST_F(ArenaFixture, TwoJumpsBeforeLandingAndAThirdOnlySoundsRefused) {
    openArena();
    playAndLand();
    player().btnDoJump();
    player().btnDoJump();
    EXPECT_EQ(game.timesPlayed("farty"), 0) << "a press in the first quarter second of the first jump";
    // Longer than the quarter second in which a press is ignored, so the next press is taken as
    // the second jump.
    game.advance(0.3);
    player().btnDoJump();
    game.advance(0.3);
    // Three presses but a count of 2: the early one was neither refused aloud nor counted.
    EXPECT_EQ(player().countJumps, 2);
    const float before = body().velocity().y;
    player().btnDoJump();
    game.frame();
    EXPECT_EQ(game.timesPlayed("farty"), 1);
    EXPECT_LE(body().velocity().y, before) << "no third push up";
}

TEST_F(ArenaFixture, WithoutAnAccelerometerTheModeButtonSkipsTilt) {
    openArena();
    playAndLand();
    ASSERT_FALSE(world().input().hasAccelerometer());
    // Automatic is stored as 0, so the four taps make one full round: 1, 2, 3 and back to 0. The
    // values 2 and 3 both show the button panel.
    player().controllSet = PlayerActual::kAutomatic;
    struct Step {
        const char* panel;
        int stored;
        bool enabled;
    };
    const Step steps[] = {{"JoystickPanel", 1, true},
                          {"ButtonPanel", 2, true},
                          {"ButtonPanel", 3, true},
                          {"AutoPanel", 0, false}};
    for (const Step& s : steps) {
        SCOPED_TRACE(s.stored);
        ASSERT_TRUE(game.tap("ControlsBtn"));
        EXPECT_TRUE(shown(s.panel));
        EXPECT_EQ(player().controllSet, s.stored);
        EXPECT_EQ(player().enabled(), s.enabled);
    }
}

// The device held as the reading says, from the next frame on.
void hold(TestGame& game, engine::Vector3 g) {
    std::string error;
    game.device().motion->play(
        platform::StepRecording::parse(fmt::format("0 {} {} {}\n", g.x, g.y, g.z), error));
}

TEST_F(ArenaFixture, ATiltInsideTheDeadZoneGivesNoTorqueAndOneBeyondItRolls) {
    openArena();
    hold(game, {0, -1, 0});
    playAndLand();
    player().controllSet = PlayerActual::kButtons;
    player().changeControllsWithAcc();
    ASSERT_TRUE(shown("TiltPanel"));
    struct Case {
        float degrees;
        bool rolls;
    };
    for (const Case c : {Case{1, false}, Case{-1, false}, Case{20, true}}) {
        SCOPED_TRACE(c.degrees);
        // A phone held upright, turned by the angle about the screen's normal.
        const float r = c.degrees * 3.14159265f / 180;
        // At 20 degrees the reading is about (-0.342, -0.940, 0), at 1 degree x is only about
        // -0.017. The length stays 1, so only the direction changes.
        hold(game, {-std::sin(r), -std::cos(r), 0});
        body().setVelocity({0, 0});
        game.frame();
        // The velocity is cleared before both frames, so speed from the first frame or from an
        // earlier case does not carry over.
        body().setVelocity({0, 0});
        game.frame();
        EXPECT_EQ(player().torqueAdd != 0, c.rolls);
        EXPECT_EQ(player().accelRotation != 0, c.rolls);
    }
}

} // namespace
} // namespace paw::test

namespace paw::test {
namespace {

TEST_F(ArenaFixture, TheJoystickKnobStaysWithinTheBaseAndAFingerToTheRightRollsRight) {
    openArena();
    playAndLand();
    player().controllSet = PlayerActual::kAutomatic;
    ASSERT_TRUE(game.tap("ControlsBtn"));
    ASSERT_TRUE(shown("JoystickPanel"));
    engine::Transform& base = *player().joystickBase;
    const engine::Vector2 centre = engine::DrawOrder::screenRectOf(base.gameObject())->center();
    // Far outside the base, so the knob can't follow the finger all the way and has to stop at
    // joystickReach.
    const engine::Vector2 farRight = centre + engine::Vector2{500, 0};
    game.pointer(engine::InputEvent::Kind::PointerDown, centre);
    game.pointer(engine::InputEvent::Kind::PointerMove, farRight);
    game.advance(0.2);
    const float reach = player().joystickReach;
    EXPECT_NEAR(player().joystickKnob->localPosition().x, reach, 1e-3f) << "held at the rim";
    EXPECT_LT(player().torqueAdd, 0) << "a negative torque rolls the ball toward +x";
    game.pointer(engine::InputEvent::Kind::PointerUp, farRight);
    game.frame();
    EXPECT_LT(player().joystickKnob->localPosition().x, reach) << "let go, it heads back";
    game.advance(0.5);
    // Compared exactly: the knob has to settle on the centre within the half second, not just come
    // near it.
    EXPECT_EQ(player().joystickKnob->localPosition().x, 0);
}

} // namespace
} // namespace paw::test
