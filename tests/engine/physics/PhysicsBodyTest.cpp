/*
 * Checks rigid bodies against plain mechanics by stepping a physics world and comparing position,
 * velocity, rotation and mass with values worked out by hand. The fixture supplies the world and
 * the helpers that make crates, balls, walls and a ground, and each test then reads results back
 * through the transform or the body. Many tests switch gravity off so that one push or one setting
 * is the only cause of movement. Loops that run several cases in one place destroy their objects
 * and step once, so that a case does not meet the bodies of the one before.
 */
#include "PhysicsFixture.hpp"

#include "engine/math/Mathf.hpp"

#include <cmath>
#include <optional>
#include <vector>

using namespace paw::engine;
using paw::engine::test::Calls;
using paw::engine::test::ContactLog;
using paw::engine::test::countOf;

namespace {

// Adds nothing to the shared fixture and only gives these tests a suite name of their own.
struct PhysicsBody : paw::engine::test::PhysicsFixture {};

TEST_F(PhysicsBody, FallsUnderGravityAndRestsOnAStaticBox) {
    Calls fallerCalls, groundCalls;
    ground().addComponent<ContactLog>(groundCalls);
    GameObject& faller = crate("Faller", {0, 5});
    faller.addComponent<ContactLog>(fallerCalls);
    EXPECT_EQ(physics.gravity(), (Vector2{0, -9.81f}));

    seconds(0.5f);
    // After 0.5 s the drop is 0.5 * 9.81 * 0.25 = 1.23, so y is about 3.77, and the speed is about
    // 4.9. The tolerance leaves room for the difference between fixed steps and the exact curve.
    EXPECT_NEAR(at(faller).y, 5 - 0.5f * 9.81f * 0.25f, 0.1f) << "free fall, written back to the transform";
    EXPECT_NEAR(body(faller).velocity().y, -9.81f * 0.5f, 0.05f);
    EXPECT_TRUE(fallerCalls.empty());

    seconds(2.5f);
    EXPECT_NEAR(at(faller).y, 1.0f, 0.03f) << "resting on the box's top";
    EXPECT_NEAR(at(faller).x, 0, 1e-3f);
    // One entry after seconds of rest: a contact that lasts is not entered again. Both sides hear
    // of it, each with the other's label.
    EXPECT_EQ(countOf(fallerCalls, "enter Floor"), 1);
    EXPECT_EQ(countOf(groundCalls, "enter Player"), 1);
    EXPECT_EQ(fallerCalls.front(), "enter Floor");
}

TEST_F(PhysicsBody, AFrozenAxisHoldsWhileTheOtherMoves) {
    struct Case {
        RigidbodyConstraints2D freeze;
        bool holdsX, holdsY;
    };
    // The impulse pushes along both axes and the slope adds a sideways push, so an axis that is
    // not frozen is sure to move.
    for (Case c : {Case{RigidbodyConstraints2D::None, false, false},
                   Case{RigidbodyConstraints2D::FreezePositionX, true, false},
                   Case{RigidbodyConstraints2D::FreezePositionY, false, true}}) {
        SCOPED_TRACE(static_cast<int>(c.freeze));
        GameObject& o = crate("Box", {0, 3});
        body(o).setConstraints(c.freeze);
        body(o).addForce({2, 4}, ForceMode2D::Impulse);
        // A slope under it pushes sideways as well as up.
        GameObject& slope = wall("Slope", {0, 0}, {20, 1});
        slope.transform().setRotationZ(30);
        seconds(1.5f);

        Vector2 p = at(o);
        // Exact comparison is meant here. A frozen axis must keep its very start value, and its
        // velocity must be exactly 0, even while the slope presses on it.
        EXPECT_EQ(p.x == 0, c.holdsX) << p.x;
        EXPECT_EQ(p.y == 3, c.holdsY) << p.y;
        EXPECT_EQ(body(o).velocity().x == 0, c.holdsX);
        EXPECT_EQ(body(o).velocity().y == 0, c.holdsY);
        world.destroy(o);
        world.destroy(slope);
        // The step carries out both destructions, so the next box does not start among the old
        // ones.
        steps(1);
    }
}

TEST_F(PhysicsBody, ForcesImpulsesAndTorquesFollowTheSetMass) {
    // Without gravity the vertical velocity after the step comes from the push alone.
    physics.setGravity({0, 0});
    struct Case {
        const char* what;
        // A plain function pointer is enough because the lambdas below capture nothing.
        void (*push)(Rigidbody2D&);
        Vector2 velocity;
        float degreesPerSecond;
    };
    const Case cases[] = {
        {"impulse",
         [](Rigidbody2D& rb) {
             // 8 / 4 = 2 units per second at once, whatever the step length. A force, as in the
             // next case, acts for the length of one step only.
             rb.addForce({8, 0}, ForceMode2D::Impulse);
         },
         {2, 0},
         0},
        {"force for one step",
         [](Rigidbody2D& rb) {
             rb.addForce({0, 8});
         },
         {0, 8 / 4.0f * step},
         0},
        // A 1 x 1 box of mass 4 turns with inertia 4 * (1 + 1) / 12.
        {"angular impulse",
         [](Rigidbody2D& rb) { rb.addTorque(1, ForceMode2D::Impulse); },
         {0, 0},
         1.5f * 57.29578f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameObject& o = crate("Box", {0, 0});
        Rigidbody2D& rb = body(o);
        rb.setMass(4);
        // Damping would take a little off the spin within the single step and spoil the
        // comparison.
        rb.setAngularDamping(0);
        c.push(rb);
        steps(1);
        EXPECT_NEAR(rb.velocity().x, c.velocity.x, 1e-4f);
        EXPECT_NEAR(rb.velocity().y, c.velocity.y, 1e-4f);
        EXPECT_NEAR(rb.angularVelocity(), c.degreesPerSecond, 0.01f);
        world.destroy(o);
        steps(1);
    }
}

TEST_F(PhysicsBody, AnglesAreDegreesBothWays) {
    physics.setGravity({0, 0});
    GameObject& o = crate("Spinner", {0, 0});
    Rigidbody2D& rb = body(o);
    rb.setAngularDamping(0);
    rb.setAngularVelocity(90);
    EXPECT_FLOAT_EQ(rb.angularVelocity(), 90);
    seconds(1);
    EXPECT_NEAR(o.transform().rotationZ(), 90, 0.01f);
    EXPECT_NEAR(rb.rotation(), 90, 0.01f);

    rb.setAngularVelocity(0);
    // The transform was last written by the body. A value set by code in between is taken over at
    // the next step instead of being overwritten.
    o.transform().setRotationZ(-45);
    steps(1);
    EXPECT_NEAR(rb.rotation(), -45, 1e-3f) << "a rotation set by code moves the body";
}

TEST_F(PhysicsBody, MovingTheTransformByCodeTeleportsTheBodyAndKeepsItsVelocity) {
    GameObject& o = ball("Ball", {0, 10});
    seconds(0.5f);
    float speed = body(o).velocity().y;
    o.transform().setPosition({7, 20, 0});
    steps(1);
    EXPECT_NEAR(at(o).x, 7, 1e-4f);
    // The step adds gravity to the velocity first and then moves by the new velocity, so even this
    // first step starts from the new place with the old speed plus one step of fall.
    EXPECT_NEAR(at(o).y, 20 + (speed - 9.81f * step) * step, 1e-3f);
    EXPECT_NEAR(body(o).velocity().y, speed - 9.81f * step, 1e-3f);
}

TEST_F(PhysicsBody, AKinematicBodyMovesByItsVelocityAndIgnoresGravity) {
    GameObject& o = crate("Lift", {0, 0});
    Rigidbody2D& rb = body(o);
    rb.setBodyType(RigidbodyType2D::Kinematic);
    rb.setVelocity({1, 0});
    seconds(1);
    EXPECT_NEAR(at(o).x, 1, 1e-3f);
    EXPECT_NEAR(at(o).y, 0, 1e-6f);

    // Back to dynamic, the set mass still counts (Box2D would take it from the area).
    rb.setMass(0.5f);
    // The mass was set while the body was still kinematic and has to survive the change of type: 1
    // / 0.5 gives the speed of 2 expected below.
    rb.setIsKinematic(false);
    rb.setVelocity({0, 0});
    rb.addForce({1, 0}, ForceMode2D::Impulse);
    steps(1);
    EXPECT_NEAR(rb.velocity().x, 2, 1e-4f);
    EXPECT_LT(rb.velocity().y, 0) << "gravity counts again";
}

// Both ways of taking a body out of the simulation must act alike. It does not move, queries do
// not find it, and its velocity is kept for its return.
TEST_F(PhysicsBody, AnInactiveOrUnsimulatedBodyLeavesTheWorldAndComesBackAsItWas) {
    struct Case {
        const char* what;
        void (*off)(GameObject&);
        void (*on)(GameObject&);
    };
    const Case cases[] = {
        {"inactive", [](GameObject& o) { o.setActive(false); }, [](GameObject& o) { o.setActive(true); }},
        {"unsimulated", [](GameObject& o) { body(o).setSimulated(false); },
         [](GameObject& o) { body(o).setSimulated(true); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameObject& o = ball("Ball", {0, 10});
        seconds(0.5f);
        float speed = body(o).velocity().y;
        Vector2 before = at(o);
        c.off(o);
        seconds(1);
        EXPECT_EQ(at(o), before);
        EXPECT_EQ(physics.overlapPoint(before), nullptr);

        c.on(o);
        // No step lies between switching on and this query, so the collider has to be back in the
        // world at once.
        EXPECT_EQ(physics.overlapPoint(before), o.getComponent<Collider2D>());
        steps(1);
        EXPECT_NEAR(body(o).velocity().y, speed - 9.81f * step, 1e-3f) << "it falls on at the speed it had";
        Vector2 last = at(o);
        world.destroy(o);
        steps(1);
        EXPECT_EQ(physics.overlapPoint(last), nullptr) << "destroyed, it is gone";
    }
}

TEST_F(PhysicsBody, ChildCollidersRideTheParentsBody) {
    Calls parentCalls, childCalls;
    ground();
    GameObject& parent = object("Cart", {0, 5}, "Player");
    parent.addComponent<ContactLog>(parentCalls);
    GameObject& child = object("Base", {0, 4}, "Player");
    // Reparenting keeps the world position, so the child stays one unit below the cart. The cart
    // has no collider, and the child's box alone holds it up.
    child.transform().setParent(&parent.transform());
    child.addComponent<ContactLog>(childCalls);
    auto& box = child.addComponent<BoxCollider2D>();
    // The body comes after its child's collider and still carries it.
    auto& rb = parent.addComponent<Rigidbody2D>();

    seconds(3);
    EXPECT_EQ(box.attachedRigidbody(), &rb);
    EXPECT_NEAR(at(parent).y, 2.0f, 0.03f) << "the child's box rests on the ground, one unit below the cart";
    EXPECT_NEAR(at(child).y, 1.0f, 0.03f);
    EXPECT_EQ(countOf(childCalls, "enter Floor"), 1);
    EXPECT_EQ(countOf(parentCalls, "enter Floor"), 1) << "the body's object hears its colliders' contacts";

    rb.setEnabled(false);
    // Read right after the disabling, with no step between: the collider lets go of the body at
    // once and remains in the world where it was.
    EXPECT_EQ(box.attachedRigidbody(), nullptr);
    EXPECT_EQ(physics.overlapPoint(at(child)), &box) << "without the body it stands as a static collider";
}

TEST_F(PhysicsBody, ARestingBodyFallsAsleepAndWakes) {
    ground();
    GameObject& o = crate("Box", {0, 1});
    seconds(2);
    EXPECT_TRUE(body(o).isSleeping());
    body(o).wakeUp();
    EXPECT_FALSE(body(o).isSleeping());
    // Put to sleep by hand, so that the push below meets a sleeping body and is the only thing
    // that can wake it.
    body(o).sleep();
    body(o).addForce({0, 5}, ForceMode2D::Impulse);
    EXPECT_FALSE(body(o).isSleeping()) << "a push wakes it";
}

TEST_F(PhysicsBody, ACentreOfMassOffTheMiddleTipsAPlankAndKeepsItsSpin) {
    // A 4 x 0.5 plank on a support 1 wide: balanced on its middle, tipping when its mass sits
    // beyond the support's edge.
    struct Case {
        // Empty means that the centre is left where the shape puts it, which the first case
        // expects at 0.
        std::optional<Vector2> centre;
        float x;
        bool tips;
    };
    // The second case stands at x = 20 because the first plank and support are not removed. A
    // centre at 1.5 lies well outside the support, which reaches only 0.5 to each side.
    for (const Case& c : {Case{std::nullopt, 0, false}, Case{Vector2{1.5f, 0}, 20, true}}) {
        SCOPED_TRACE(c.tips ? "off the middle" : "unset");
        wall("Support", {c.x, 0}, {1, 1});
        // 0.75 is half the support's height plus half the plank's, so the plank starts in contact
        // and does not drop first.
        GameObject& plank = crate("Plank", {c.x, 0.75f}, {4, 0.5f});
        if (c.centre) body(plank).setCenterOfMass(*c.centre);
        steps(1);
        EXPECT_NEAR(body(plank).centerOfMass().x, c.centre ? 1.5f : 0, 1e-5f);
        seconds(1);
        if (c.tips)
            EXPECT_LT(body(plank).rotation(), -10) << "turns clockwise, towards its heavy end";
        else
            EXPECT_NEAR(body(plank).rotation(), 0, 0.5f);
    }

    // An angular impulse turns a body as fast whichever point its mass is centred on.
    physics.setGravity({0, 0});
    std::vector<float> spins;
    // Both bodies have inertia 2/3 about their centre of mass. If the shift of 1 were counted in,
    // 4 * 1 would be added, and the second would turn at about 12 degrees per second instead of
    // 86.
    for (Vector2 centre : {Vector2{}, Vector2{1, 0}}) {
        GameObject& o = crate("Spinner", {0, 10});
        body(o).setMass(4);
        body(o).setAngularDamping(0);
        body(o).setCenterOfMass(centre);
        body(o).addTorque(1, ForceMode2D::Impulse);
        steps(1);
        spins.push_back(body(o).angularVelocity());
        world.destroy(o);
        steps(1);
    }
    EXPECT_NEAR(spins[0], 1.5f * 57.29578f, 0.01f);
    EXPECT_NEAR(spins[1], spins[0], 0.01f);
}

TEST_F(PhysicsBody, FromTheMomentAutoMassIsOnTheMassFollowsTheColliders) {
    physics.setGravity({0, 0});
    GameObject& o = ball("Rock", {0, 0}, 1);
    Rigidbody2D& rb = body(o);
    rb.setMass(3);
    steps(1);
    EXPECT_FLOAT_EQ(rb.mass(), 3);
    // Doubling the radius makes the area four times as large, so a mass that still followed the
    // shape would show here.
    o.getComponent<CircleCollider2D>()->setRadius(2);
    steps(1);
    EXPECT_FLOAT_EQ(rb.mass(), 3) << "a set mass ignores the size";

    rb.setUseAutoMass(true);
    // Read without a step: switching automatic mass on takes the present radius of 2 into account
    // at once, which gives 4 pi. The later change to radius 3 is read after a step.
    EXPECT_NEAR(rb.mass(), 4 * Mathf::PI, 1e-3f) << "the area at density 1";
    o.getComponent<CircleCollider2D>()->setRadius(3);
    steps(1);
    EXPECT_NEAR(rb.mass(), 9 * Mathf::PI, 1e-3f);
    // 18 pi divided by the mass of 9 pi gives 2. The old mass of 3 would give nearly 19.
    rb.addForce({18 * Mathf::PI, 0}, ForceMode2D::Impulse);
    steps(1);
    EXPECT_NEAR(rb.velocity().x, 2, 1e-3f) << "pushes move it by that mass";
}

TEST_F(PhysicsBody, ARelativeForceTurnsWithTheBody) {
    physics.setGravity({0, 0});
    struct Case {
        float rotation;
        Vector2 velocity;
    };
    // The push points along the body's own x axis with 4 / 4 = 1 unit per second, so the velocity
    // is that axis turned: at 90 degrees (1, 0) becomes (0, 1).
    for (Case c : {Case{0, {1, 0}}, Case{90, {0, 1}}, Case{180, {-1, 0}}, Case{-90, {0, -1}}}) {
        SCOPED_TRACE(c.rotation);
        GameObject& o = crate("Piece", {0, 0});
        o.transform().setRotationZ(c.rotation);
        body(o).setMass(4);
        body(o).addRelativeForce({4, 0}, ForceMode2D::Impulse);
        steps(1);
        EXPECT_NEAR(body(o).velocity().x, c.velocity.x, 1e-4f);
        EXPECT_NEAR(body(o).velocity().y, c.velocity.y, 1e-4f);
        world.destroy(o);
        steps(1);
    }
}

TEST_F(PhysicsBody, AContinuousBodyStopsAtAThinMovingOneThatADiscreteOnePassesThrough) {
    physics.setGravity({0, 0});
    for (auto mode : {CollisionDetectionMode2D::Discrete, CollisionDetectionMode2D::Continuous}) {
        const bool continuous = mode == CollisionDetectionMode2D::Continuous;
        SCOPED_TRACE(continuous ? "continuous" : "discrete");
        GameObject& plate = crate("Plate", {5.1f, 0}, {0.1f, 4}, "Floor");
        // The plate is a moving body too, but so heavy that the shot hardly shifts it. Its middle
        // stays near 5.1, the line used to tell stopped from passed.
        body(plate).setMass(1000);
        GameObject& shot = ball("Shot", {0, 0}, 0.1f);
        body(shot).setCollisionDetectionMode(mode);
        EXPECT_EQ(body(shot).collisionDetectionMode(), mode);
        body(shot).setVelocity({100, 0});
        steps(5);
        // A shot that was stopped is still left of the plate after five steps, and one that jumped
        // over it between two steps is beyond.
        EXPECT_EQ(at(shot).x < 5.1f, continuous) << at(shot).x;
        world.destroy(plate);
        world.destroy(shot);
        steps(1);
    }
}

} // namespace
