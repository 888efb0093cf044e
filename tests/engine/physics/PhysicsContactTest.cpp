/*
 * Checks which collision and trigger calls reach components, and in what order, as boxes and balls
 * land, rest, sleep, fall through or lose their floor. Many tests build a scene with the fixture's
 * helpers, hang a ContactLog on an object, let steps run and then compare the list it filled. Time
 * moves only through steps() and seconds(), so a number of "stay" calls can be held against a
 * number of steps. Tests that loop over cases reuse one world, so each case clears up its objects
 * before the next one builds its own.
 */
#include "PhysicsFixture.hpp"

using namespace paw::engine;
using paw::engine::test::Calls;
using paw::engine::test::ContactLog;
using paw::engine::test::countOf;

namespace {

struct PhysicsContact : paw::engine::test::PhysicsFixture {};

TEST_F(PhysicsContact, EnterOnceThenStayEveryStepThenExit) {
    Calls calls;
    ground();
    GameObject& b = crate("Box", {0, 3});
    auto& log = b.addComponent<ContactLog>(calls);
    int stepsToEnter = 0;
    // Stops at the first call of any kind and gives up after 100 steps, so a box that never lands
    // fails the assert below instead of hanging the test. The fall of 2 units, from y = 3 to rest
    // at y = 1, takes about 0.64 s, or 32 steps.
    while (calls.empty() && stepsToEnter < 100)
        steps(1), ++stepsToEnter;
    ASSERT_EQ(calls, (Calls{"enter Floor"}));
    // A fall of 2 units ends at sqrt(2 * 9.81 * 2), about 6.3 units a second. It is positive
    // because the velocity is the other side's as seen from the box.
    EXPECT_GT(log.lastVelocity.y, 5) << "the ground comes up at the box at the speed of the impact";
    ASSERT_FALSE(log.lastContacts.empty());
    for (Vector2 p : log.lastContacts)
        EXPECT_NEAR(p.y, 0.5f, 0.05f);

    // Less than the half second at rest after which it falls asleep.
    steps(20);
    EXPECT_EQ(countOf(calls, "stay Floor"), 20) << "one stay per step";
    EXPECT_NEAR(log.lastVelocity.y, 0, 0.05f) << "at rest, nothing moves relative to the ground";

    // Lifting the box by its transform ends the touch without any bounce; the steps that follow
    // must report it, and report it once.
    b.transform().setPosition({0, 5, 0});
    steps(2);
    EXPECT_EQ(calls.back(), "exit Floor");
    EXPECT_EQ(countOf(calls, "exit Floor"), 1);
    // An exit carries no contact points, and ContactLog replaces its list on each collision call,
    // so the points of the last stay are gone.
    EXPECT_TRUE(log.lastContacts.empty());
}

TEST_F(PhysicsContact, ATriggerReportsEnterAndExitToBothSidesAndStopsNothing) {
    Calls ballCalls, sensorCalls;
    GameObject& sensor = wall("Gate", {0, 0}, {4, 1}, "Gas");
    sensor.getComponent<Collider2D>()->setIsTrigger(true);
    sensor.addComponent<ContactLog>(sensorCalls);
    GameObject& b = ball("Ball", {0, 2}, 0.25f);
    b.addComponent<ContactLog>(ballCalls);

    seconds(1);
    // One second of free fall covers about 4.9 units, so the ball goes from y = 2 to about -2.9,
    // well below the gate.
    EXPECT_LT(at(b).y, -2) << "it fell through";
    EXPECT_NEAR(body(b).velocity().y, -9.81f, 0.05f) << "at the speed of a free fall";
    ASSERT_GE(ballCalls.size(), 2u);
    EXPECT_EQ(ballCalls.front(), "trigger enter Gas");
    EXPECT_EQ(ballCalls.back(), "trigger exit Gas");
    EXPECT_EQ(countOf(ballCalls, "trigger enter Gas"), 1);
    // The first and last calls are the enter and the exit; this count leaves no room between them
    // for anything but stays.
    EXPECT_EQ(countOf(ballCalls, "trigger stay Gas"), static_cast<long>(ballCalls.size()) - 2);
    EXPECT_EQ(sensorCalls.front(), "trigger enter Player");
    EXPECT_EQ(sensorCalls.back(), "trigger exit Player");
}

TEST_F(PhysicsContact, IgnoredPairsAndLayersPassThrough) {
    enum class Ignore { Nothing, Pair, Layers, PairThenNotAnyMore };
    for (Ignore ignore : {Ignore::Nothing, Ignore::Pair, Ignore::Layers, Ignore::PairThenNotAnyMore}) {
        SCOPED_TRACE(static_cast<int>(ignore));
        Calls calls;
        GameObject& floor = ground();
        GameObject& b = crate("Box", {0, 3});
        b.addComponent<ContactLog>(calls);
        floor.setLayer(8);
        b.setLayer(9);
        auto& floorCollider = *floor.getComponent<Collider2D>();
        auto& boxCollider = *b.getComponent<Collider2D>();
        if (ignore == Ignore::Pair || ignore == Ignore::PairThenNotAnyMore)
            physics.ignoreCollision(floorCollider, boxCollider);
        if (ignore == Ignore::Layers) physics.ignoreLayerCollision(9, 8);
        // The pair was ignored as floor and box and is released as box and floor: the order of the
        // two must not matter. The layers are likewise set as 9, 8 and read as 8, 9.
        if (ignore == Ignore::PairThenNotAnyMore) physics.ignoreCollision(boxCollider, floorCollider, false);
        bool passes = ignore == Ignore::Pair || ignore == Ignore::Layers;
        EXPECT_EQ(physics.getIgnoreCollision(boxCollider, floorCollider), ignore == Ignore::Pair);
        EXPECT_EQ(physics.getIgnoreLayerCollision(8, 9), ignore == Ignore::Layers);

        // A box let through falls about 11 units in this time and ends far below 0; one that is
        // stopped rests at y = 1.
        seconds(1.5f);
        EXPECT_EQ(at(b).y < 0, passes) << at(b).y;
        EXPECT_EQ(calls.empty(), passes);
        // The layer rule belongs to the physics world, not to the objects, so it would outlive
        // them and let the next case's box through.
        physics.ignoreLayerCollision(8, 9, false);
        world.destroy(floor);
        world.destroy(b);
        steps(1);
    }
}

TEST_F(PhysicsContact, IgnoringAPairThatTouchesEndsTheContact) {
    Calls calls;
    GameObject& floor = ground();
    GameObject& b = crate("Box", {0, 1});
    b.addComponent<ContactLog>(calls);
    // The box is made just touching the ground, so two seconds are ample for the half second at
    // rest after which it sleeps.
    seconds(2);
    ASSERT_EQ(countOf(calls, "enter Floor"), 1);
    ASSERT_TRUE(body(b).isSleeping());
    // The box is asleep here, so ignoring the pair must also set it moving again, or it would hang
    // where it was.
    physics.ignoreCollision(*b.getComponent<Collider2D>(), *floor.getComponent<Collider2D>());
    seconds(1);
    EXPECT_EQ(countOf(calls, "exit Floor"), 1);
    EXPECT_LT(at(b).y, 0);
}

TEST_F(PhysicsContact, NothingReachesAnObjectSwitchedOffEarlierInTheSameDelivery) {
    // The ground is made first, so it hears of each landing before the box that landed.
    struct Stopper : Component {
        GameObject* victim = nullptr;
        bool destroyIt = false;
        void onCollisionEnter2D(const Collision2D& c) override {
            // Only the landing of the "Player" box sets this off. The victim has a tag of its own,
            // so its own landing does not.
            if (c.gameObject.tag() != "Player" || !victim) return;
            if (destroyIt)
                world().destroy(*victim);
            else
                victim->setActive(false);
        }
    };
    for (bool destroyIt : {false, true}) {
        SCOPED_TRACE(destroyIt ? "destroyed" : "deactivated");
        Calls victimCalls, otherCalls;
        GameObject& floor = ground();
        auto& stopper = floor.addComponent<Stopper>();
        stopper.destroyIt = destroyIt;
        // Both boxes start 0.1 above their resting height and so land in the same step, after
        // about 0.14 s or 7 steps. This one is made before the victim, so its landing is delivered
        // first and the Stopper acts while the victim's is still due.
        GameObject& other = crate("Other", {-2, 1.1f}, {1, 1}, "Player");
        other.addComponent<ContactLog>(otherCalls);
        GameObject& victim = crate("Victim", {2, 1.1f}, {1, 1}, "Victim");
        victim.addComponent<ContactLog>(victimCalls);
        stopper.victim = &victim;

        steps(15);
        // The streamed front() is evaluated only if the expectation fails, which is when the list
        // has an entry to show.
        EXPECT_TRUE(victimCalls.empty()) << victimCalls.front();
        EXPECT_EQ(countOf(otherCalls, "enter Floor"), 1) << "the rest of the delivery goes on";
        if (!destroyIt) {
            // Disarmed first, so that another landing cannot switch the victim off again.
            stopper.victim = nullptr;
            victim.setActive(true);
            steps(2);
            EXPECT_FALSE(victimCalls.empty()) << "back on, it takes part again";
        }
        world.destroy(floor);
        world.destroy(other);
        // In the other case the Stopper has already destroyed it, and the reference must not be
        // used again.
        if (!destroyIt) world.destroy(victim);
        steps(1);
    }
}

TEST_F(PhysicsContact, AColliderSwitchedOffAndOnAgainCollidesAgain) {
    Calls calls;
    GameObject& floor = ground();
    GameObject& b = crate("Box", {0, 1});
    b.addComponent<ContactLog>(calls);
    seconds(2);
    ASSERT_EQ(countOf(calls, "enter Floor"), 1);
    ASSERT_TRUE(body(b).isSleeping()) << "a sleeping body still falls when its floor goes";

    auto& floorCollider = *floor.getComponent<Collider2D>();
    floorCollider.setEnabled(false);
    seconds(1);
    EXPECT_LT(at(b).y, -1) << "nothing holds it";
    EXPECT_EQ(countOf(calls, "exit Floor"), 1);

    // Lifted while the floor is still off, so the box comes down on it from above and makes a
    // second enter.
    b.transform().setPosition({0, 3, 0});
    floorCollider.setEnabled(true);
    seconds(2);
    EXPECT_NEAR(at(b).y, 1, 0.03f);
    EXPECT_EQ(countOf(calls, "enter Floor"), 2);
}

TEST_F(PhysicsContact, ABodyAsleepOnTheGroundSendsNoStayUntilItWakes) {
    Calls calls;
    ground();
    GameObject& b = crate("Box", {0, 1});
    b.addComponent<ContactLog>(calls);
    seconds(2);
    ASSERT_TRUE(body(b).isSleeping()) << "at rest for more than half a second";
    // Taken once the box sleeps, as the number of stays before that depends on when it fell
    // asleep.
    const long resting = countOf(calls, "stay Floor");
    steps(20);
    EXPECT_EQ(countOf(calls, "stay Floor"), resting) << "asleep: quiet";
    body(b).wakeUp();
    steps(1);
    EXPECT_EQ(countOf(calls, "stay Floor"), resting + 1) << "woken, it stays again";
    EXPECT_EQ(countOf(calls, "exit Floor"), 0) << "the touch itself never ended";
}

TEST_F(PhysicsContact, DeliveryGoesByWhenContactsBeganThenByCreation) {
    Calls calls;
    GameObject& floor = ground();
    floor.addComponent<ContactLog>(calls);
    // Made in this order, standing against their left-to-right order; the last one lands first.
    crate("Second", {4, 1.6f}, {1, 1}, "B");
    crate("Third", {-4, 1.6f}, {1, 1}, "C");
    crate("First", {0, 1.0f}, {1, 1}, "A");

    // The others down, and the first not yet asleep after its half second at rest.
    steps(22);
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.front(), "enter A");
    auto landing = std::find(calls.begin(), calls.end(), "enter B");
    // Makes sure the three calls from landing - 1 up to landing + 2 lie inside the list before
    // they are copied out.
    ASSERT_TRUE(landing > calls.begin() + 1 && landing + 1 < calls.end());
    // All from one step: the older contact comes first with its stay, then the two new ones in the
    // order their boxes were made, not from left to right.
    EXPECT_EQ((Calls{landing - 1, landing + 2}), (Calls{"stay A", "enter B", "enter C"}));
    EXPECT_EQ((Calls{calls.end() - 3, calls.end()}), (Calls{"stay A", "stay B", "stay C"}));
}

TEST_F(PhysicsContact, BouncinessComesFromTheMaterial) {
    for (float bounciness : {0.0f, 1.0f}) {
        SCOPED_TRACE(bounciness);
        GameObject& floor = ground();
        GameObject& b = ball("Ball", {0, 4});
        b.getComponent<Collider2D>()->setMaterial({0.4f, bounciness});
        // The ball drops 3 units, from y = 4 to 1, in about 0.78 s or 39 steps. The 60 steps after
        // this are enough for a full bounce to reach its top.
        steps(45); // just after the first landing
        float highest = 0;
        for (int i = 0; i < 60; ++i) {
            steps(1);
            highest = std::max(highest, at(b).y);
        }
        if (bounciness > 0)
            EXPECT_GT(highest, 3);
        else
            EXPECT_LT(highest, 1.1f);
        world.destroy(floor);
        world.destroy(b);
        steps(1);
    }
}

// A wheel resting on the ground touches it; one falling free, or sitting in a trigger, does not.
TEST_F(PhysicsContact, TouchingCountsSolidContactsOnly) {
    ground();
    GameObject& resting = ball("Resting", {0, 1});
    GameObject& falling = ball("Falling", {5, 20});
    GameObject& inZone = ball("InZone", {-8, 20});
    // Without gravity it stays in the middle of the zone for the whole second, so the trigger
    // overlaps it when it is asked.
    body(inZone).setGravityScale(0);
    wall("Zone", {-8, 20}, {3, 3}, "Untagged").getComponent<BoxCollider2D>()->setIsTrigger(true);
    seconds(1);
    EXPECT_TRUE(resting.getComponent<CircleCollider2D>()->isTouchingLayers());
    EXPECT_FALSE(falling.getComponent<CircleCollider2D>()->isTouchingLayers());
    EXPECT_FALSE(inZone.getComponent<CircleCollider2D>()->isTouchingLayers());
}

} // namespace
