/*
 * Checks that joints drive, hold, limit and let go of bodies as they should, by running the world
 * for a while and reading positions, speeds and angles. Apart from the car's wheels, the joints
 * here are given no connected body and so tie their box to the world itself. A joint's speed and
 * angle are those of the connected side as seen from the joint's owner, which decides the signs
 * the tests expect.
 */
#include "PhysicsFixture.hpp"

#include "engine/physics/FixedJoint2D.hpp"
#include "engine/physics/HingeJoint2D.hpp"
#include "engine/physics/RelativeJoint2D.hpp"
#include "engine/physics/SliderJoint2D.hpp"
#include "engine/physics/WheelJoint2D.hpp"

using namespace paw::engine;
using paw::engine::test::Calls;

namespace {

struct PhysicsJoint : paw::engine::test::PhysicsFixture {
    // Refers to objects that live in the world, so a Car is of no use once its case has destroyed
    // them.
    struct Car {
        GameObject& body;
        GameObject& rear;
        WheelJoint2D& drive;
    };
    // A chassis on two wheels standing on the ground; the rear wheel's joint has the motor.
    Car car() {
        ground().getComponent<Collider2D>()->setMaterial({1, 0});
        GameObject& chassis = crate("Car", {0, 1.6f}, {2.4f, 0.4f});
        auto wheel = [&](const char* name, float x) -> std::pair<GameObject&, WheelJoint2D&> {
            // A wheel of radius 0.4 at y = 0.9 just touches the ground's top at 0.5.
            GameObject& w = ball(name, {x, 0.9f}, 0.4f);
            // As a vehicle is built: the wheels are children of the body they turn under.
            w.transform().setParent(&chassis.transform());
            w.getComponent<Collider2D>()->setMaterial({1, 0});
            auto& joint = chassis.addComponent<WheelJoint2D>();
            joint.setConnectedBody(&body(w));
            // Relative to the chassis: 1.6 - 0.7 = 0.9, the height of the wheel's centre, so the
            // joint starts with its two ends together.
            joint.setAnchor({x, -0.7f});
            return {w, joint};
        };
        auto [rear, drive] = wheel("Rear", -0.9f);
        // The front joint is not handed back; it gets no motor and its wheel just rolls along.
        wheel("Front", 0.9f);
        return {chassis, rear, drive};
    }
};

TEST_F(PhysicsJoint, AWheelMotorDrivesTheCarAlongTheGround) {
    struct Case {
        float motorSpeed; // degrees per second
        float minDistance, maxDistance;
    };
    // One turn a second of a wheel 0.8 across covers about 2.5 units.
    for (Case c : {Case{-360, 3.5f, 5.5f}, Case{360, -5.5f, -3.5f}, Case{0, -0.05f, 0.05f}}) {
        SCOPED_TRACE(c.motorSpeed);
        Car v = car();
        seconds(0.5f); // settle on the springs
        float start = at(v.body).x;
        v.drive.setMotor({c.motorSpeed, 100});
        // With the motor off the car must stay put, which shows that the distance in the other
        // cases comes from the motor.
        v.drive.setUseMotor(c.motorSpeed != 0);
        seconds(2);
        float moved = at(v.body).x - start;
        EXPECT_GT(moved, c.minDistance);
        EXPECT_LT(moved, c.maxDistance);
        if (c.motorSpeed != 0) {
            EXPECT_NEAR(v.drive.jointSpeed(), c.motorSpeed, 15);
            EXPECT_NEAR(body(v.rear).angularVelocity(), c.motorSpeed, 15) << "the car barely tilts";
        }
        // Finds the objects by their colliders, since Car does not hold the front wheel or the
        // ground. All of them have to go before the next case builds a new car at the same spot.
        world.forEachObject([&](GameObject& o) {
            if (o.getComponent<Collider2D>()) world.destroy(o);
        });
        steps(1);
    }
}

TEST_F(PhysicsJoint, AJointSwitchedOffAndOnAgainKeepsItsAnchors) {
    // A pendulum on a pivot at the world's origin, two units to its left.
    GameObject& bob = crate("Bob", {2, 0});
    auto& hinge = bob.addComponent<HingeJoint2D>();
    hinge.setAnchor({-2, 0});
    seconds(0.5f);
    // Never set by the test: the joint worked it out from the box's place and the anchor, (2, 0) +
    // (-2, 0).
    EXPECT_NEAR(hinge.connectedAnchor().x, 0, 1e-5f);
    EXPECT_NEAR(hinge.connectedAnchor().y, 0, 1e-5f);
    EXPECT_NEAR(Vector2::distance(at(bob), {0, 0}), 2, 0.02f);

    hinge.setEnabled(false);
    seconds(0.5f);
    // Kept now, because the box is moved before the value is checked below.
    float freeFall = at(bob).y;
    // Moved while the joint is off. If switching it on took the connected anchor afresh, the pivot
    // would move along with the box.
    bob.transform().setPosition({5, 5, 0});
    hinge.setEnabled(true);
    seconds(1.5f);
    EXPECT_EQ(hinge.anchor(), (Vector2{-2, 0}));
    EXPECT_NEAR(hinge.connectedAnchor().x, 0, 1e-5f);
    EXPECT_NEAR(hinge.connectedAnchor().y, 0, 1e-5f);
    EXPECT_LT(freeFall, -2.5f) << "switched off, it let go";
    EXPECT_NEAR(Vector2::distance(at(bob), {0, 0}), 2, 0.05f)
        << "back on the old pivot, not where it was put";
}

TEST_F(PhysicsJoint, AJointPulledHarderThanItsBreakForceBreaksOnce) {
    struct Breaks : Component {
        // A list rather than a flag, so that a second report of the same break would show.
        std::vector<Joint2D*> broken;
        void onJointBreak2D(Joint2D& j) override { broken.push_back(&j); }
    };
    for (float breakForce : {500.0f, 50.0f}) {
        SCOPED_TRACE(breakForce);
        GameObject& weight = crate("Weight", {0, 0});
        body(weight).setMass(10); // about 98 units of pull under gravity
        auto& hinge = weight.addComponent<HingeJoint2D>();
        hinge.setBreakForce(breakForce);
        auto& log = weight.addComponent<Breaks>();
        seconds(1);
        // The weight pulls with 10 * 9.81, about 98: a limit of 500 holds it and one of 50 does
        // not.
        bool breaks = breakForce < 98;
        EXPECT_EQ(log.broken.size(), breaks ? 1u : 0u);
        if (breaks) {
            EXPECT_EQ(log.broken.front(), &hinge);
        }
        // A broken joint is switched off but still there, which is why it can be asked.
        EXPECT_EQ(hinge.enabled(), !breaks);
        EXPECT_EQ(at(weight).y < -1, breaks) << at(weight).y;
        world.destroy(weight);
        steps(1);
    }
}

TEST_F(PhysicsJoint, AHingeMotorTurnsTheConnectedBodyRelativeToItsOwn) {
    // With neither gravity nor damping, the motor alone decides how the arm turns.
    physics.setGravity({0, 0});
    GameObject& arm = crate("Arm", {0, 0});
    body(arm).setAngularDamping(0);
    auto& hinge = arm.addComponent<HingeJoint2D>();
    hinge.setMotor({90, 1000});
    hinge.setUseMotor(true);
    seconds(1);
    EXPECT_NEAR(hinge.jointSpeed(), 90, 1);
    EXPECT_NEAR(body(arm).angularVelocity(), -90, 1) << "the world turns +90 relative to the arm";
    EXPECT_NEAR(hinge.jointAngle(), 90, 3);

    // The angle is about 90 here, inside the new limits. The motor keeps running and would reach
    // about 180 in the next second, so only the limit can stop it at 120.
    hinge.setUseLimits(true);
    hinge.setLimits({0, 120});
    seconds(1);
    EXPECT_NEAR(hinge.jointAngle(), 120, 2) << "stopped at the upper limit";
}

TEST_F(PhysicsJoint, FixedSliderAndRelativeJointsHoldWhatTheyShould) {
    // A fixed joint hangs the box where it was made.
    GameObject& held = crate("Held", {0, 0});
    held.addComponent<FixedJoint2D>();
    // A slider keeps the box on its horizontal line and lets it go along it.
    GameObject& slid = crate("Slid", {0, 5});
    slid.addComponent<SliderJoint2D>().setAngle(0);
    // Pushes up as well as along: the joint has to take up the upward part and gravity, and leave
    // the sideways part alone.
    body(slid).addForce({3, 3}, ForceMode2D::Impulse);
    // A relative joint pulls the box back to where it stood from the world.
    GameObject& pulled = crate("Pulled", {0, -5});
    auto& relative = pulled.addComponent<RelativeJoint2D>();
    relative.setMaxForce(200);
    // Lets the relative joint take its offset while the box still stands at (0, -5); the push
    // comes after that.
    steps(1);
    body(pulled).addForce({5, 0}, ForceMode2D::Impulse);

    seconds(2);
    EXPECT_NEAR(at(held).x, 0, 0.02f);
    EXPECT_NEAR(at(held).y, 0, 0.02f);
    EXPECT_NEAR(held.transform().rotationZ(), 0, 0.5f);
    EXPECT_NEAR(at(slid).y, 5, 0.02f);
    EXPECT_GT(at(slid).x, 4);
    EXPECT_EQ(relative.linearOffset(), (Vector2{0, -5}))
        << "taken when first made: the box seen from the world";
    EXPECT_NEAR(at(pulled).x, 0, 0.1f);
    EXPECT_NEAR(at(pulled).y, -5, 0.1f);
}

} // namespace
