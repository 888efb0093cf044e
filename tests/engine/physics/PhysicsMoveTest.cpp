#include "PhysicsFixture.hpp"

using namespace paw::engine;

namespace {

struct PhysicsMove : paw::engine::test::PhysicsFixture {
    GameObject& kinematicBox(std::string name, Vector2 at, Vector2 size) {
        GameObject& o = crate(std::move(name), at, size, "Untagged");
        body(o).setBodyType(RigidbodyType2D::Kinematic);
        return o;
    }
};

TEST_F(PhysicsMove, AKinematicMoveArrivesInOneStepPushesWhatItMeetsAndStops) {
    ground();
    GameObject& pusher = kinematicBox("Pusher", {-3, 1}, {1, 1});
    GameObject& box = crate("Box", {0, 1});
    steps(10); // the box settles on the ground

    // Three small moves towards the box and through where it stood.
    for (float x : {-2.0f, -1.0f, 0.0f}) {
        body(pusher).movePosition({x, 1});
        steps(1);
        EXPECT_NEAR(at(pusher).x, x, 1e-4f);
    }
    EXPECT_GT(at(box).x, 0.6f) << "pushed out of the pusher's way, not passed through";
    steps(5);
    EXPECT_NEAR(at(pusher).x, 0, 1e-4f) << "a move lasts one step";
    EXPECT_EQ(body(pusher).velocity(), (Vector2{0, 0}));

    // A plain teleport of the transform does not push.
    GameObject& still = crate("Still", {4, 1});
    steps(10);
    pusher.transform().setPosition(Vector2{4, 1});
    steps(1);
    EXPECT_NEAR(at(still).x, 4, 0.6f);
}

TEST_F(PhysicsMove, AKinematicTurnTakesTheShortWayAndKnocksABall) {
    physics.setGravity({0, 0});
    GameObject& paddle = kinematicBox("Paddle", {0, 0}, {4, 0.2f});
    GameObject& ball = this->ball("Ball", {1.5f, 0.7f}, 0.3f);
    for (float angle : {10.0f, 20.0f, 30.0f, 40.0f}) {
        body(paddle).moveRotation(angle);
        steps(1);
        EXPECT_NEAR(body(paddle).rotation(), angle, 1e-3f);
    }
    EXPECT_GT(body(ball).velocity().y, 0.5f) << "the turning paddle hit it";

    // From 40 to 350 is 50 degrees the other way, not 310 round.
    body(paddle).moveRotation(350);
    steps(1);
    EXPECT_NEAR(body(paddle).rotation(), -10, 1e-3f);
    steps(3);
    EXPECT_EQ(body(paddle).angularVelocity(), 0);
}

TEST_F(PhysicsMove, ABeltCarriesWhatRestsOnItAtItsSurfaceSpeed) {
    struct Case {
        float speed;
        float expected; // the box's speed along x once carried
    };
    for (Case c : {Case{2, 2}, Case{-1.5f, -1.5f}, Case{0, 0}}) {
        SCOPED_TRACE(c.speed);
        GameObject& belt = wall("Belt", {0, 0}, {40, 1});
        belt.getComponent<BoxCollider2D>()->setSurfaceSpeed(c.speed);
        GameObject& box = crate("Box", {0, 1});
        seconds(1.5f);
        EXPECT_NEAR(body(box).velocity().x, c.expected, 0.05f);
        EXPECT_NEAR(at(box).y, 1, 0.03f) << "still resting on it";
        EXPECT_EQ(at(belt), (Vector2{0, 0})) << "the belt itself stays";
        world.destroy(box);
        world.destroy(belt);
        steps(1);
    }
}

TEST_F(PhysicsMove, UnderItsUndersideABeltRunsTheOtherWay) {
    physics.setGravity({0, 0});
    // The belt hangs over a box pressed up against its underside: there it runs to the left.
    GameObject& below = crate("Below", {0, -1});
    GameObject& belt = kinematicBox("Belt", {0, 0}, {10, 1});
    belt.getComponent<BoxCollider2D>()->setSurfaceSpeed(2);
    for (int i = 0; i < 60; ++i) {
        body(below).addForce({0, 20});
        steps(1);
    }
    EXPECT_NEAR(body(below).velocity().x, -2, 0.1f);
}

} // namespace
