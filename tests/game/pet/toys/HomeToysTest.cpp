/*
 * Drives the home's toys one at a time through their touch, landing and hit handlers and checks
 * the state each keeps. A toy is wired while its object is off, then switched on, and contacts are
 * handed straight to its collision handler with a tagged probe, so no real collision is needed.
 * Time passes only through the step and second helpers, which is what the cooldowns and delayed
 * calls are measured against. One plain test covers the speed limit used for throws.
 */
#include "tests/game/pet/toys/ToyFixture.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/objects/Camera.hpp"
#include "engine/physics/WheelJoint2D.hpp"
#include "engine/physics/CircleCollider2D.hpp"
#include "engine/objects/Transform.hpp"
#include "game/pet/toys/ToyDrag.hpp"
#include "game/pet/toys/balerinaLogic.hpp"
#include "game/pet/toys/boxingGlove.hpp"
#include "game/pet/toys/cannonToy.hpp"
#include "game/pet/toys/catoBoomLogic.hpp"
#include "game/pet/toys/horseRock.hpp"
#include "game/pet/toys/mouthToy.hpp"
#include "game/pet/toys/onTouchUFO.hpp"
#include "game/pet/toys/paperMillToy.hpp"
#include "game/pet/toys/springLogic.hpp"
#include "game/rewards/events/RandomEventsLogic.hpp"
#include "platform/audio/AudioSourceComponent.hpp"
#include "scenes/home/yourroom/HomeRoomToys.hpp"

namespace paw::test {
namespace {

using engine::GameObject;
using engine::Vector2;

struct HomeToys : ToyFixture {
    engine::Camera& cam = world.createObject("cam").addComponent<engine::Camera>();
    // The two probes for touch(): one carries the floor's tag, the other stands for a bump against
    // anything else.
    GameObject& floor = tagged("Floor");
    GameObject& box = tagged("Untagged");

    // The pointer on the screen point whose world point is `at` (the camera sees 10 units up).
    void pointAt(Vector2 at) {
        // The camera is placed first because the conversion below depends on its pose; the step
        // afterwards lets the world take in the pointer event.
        cam.transform().setPosition({0, 0, -10});
        const engine::Vector3 screen = cam.worldToScreenPoint({at.x, at.y, 0});
        pointerTo({screen.x, screen.y});
        steps(1);
    }
    // A hopping toy wired as the home wires the ballerina and the spring: it turns its own
    // transform and hops to the home's jump states with its sound.
    template <class T> T& hopper(GameObject& o, engine::Ref<platform::AudioSourceComponent> T::*sound) {
        return toyOn<T>(o, [&o, sound](T& t) {
            t.transy = &o.transform();
            t.transyR = &o.transform();
            t.animy = &o.addComponent<engine::Animator>(scenes::home::toyJumpStates());
            // The sound is passed as a pointer to member because each toy names that field
            // differently.
            t.*sound = &o.addComponent<platform::AudioSourceComponent>();
        });
    }
};

TEST_F(HomeToys, TheBallerinaTurnsAboutAtMostOnceInTwoSecondsHoweverOftenItLands) {
    GameObject& o = crate("balerina", {0, 5});
    auto& b = hopper(o, &balerinaLogic::balerSfx);
    // Only the first of the five landings may turn it, from -1 to 1. Were the cooldown missing, an
    // odd number of turns would also end at 1, so the later landing after the wait is needed to
    // show the turn back.
    for (int landing = 0; landing < 5; ++landing) {
        touch(b, floor);
        steps(10);
    }
    EXPECT_EQ(b.direction, 1) << "one turn from -1 in the first 2 s";
    seconds(1.05f);
    touch(b, floor);
    EXPECT_EQ(b.direction, -1) << "turns again once 2 s have passed";
}

TEST_F(HomeToys, TheBallerinaNeverHopsWhileHeldAndHopsAgainOnlyAfterTheFloor) {
    GameObject& o = crate("balerina", {0, 5});
    auto& b = hopper(o, &balerinaLogic::balerSfx);
    b.onTouchDown();
    seconds(3);
    // jump means ready to hop: it stays true while held, goes false on the hop and comes back only
    // with a floor contact.
    EXPECT_TRUE(b.jump) << "held: no hop";
    b.onTouchUp();
    seconds(1);
    EXPECT_FALSE(b.jump) << "it hopped";
    const float force = b.forceAdd;
    // The force is drawn for the hop from 200 up to but not including 300, so it is read after the
    // hop.
    EXPECT_GE(force, 200);
    EXPECT_LT(force, 300);
    seconds(3);
    EXPECT_FALSE(b.jump) << "no second hop in the air";
    touch(b, box);
    EXPECT_FALSE(b.jump) << "a bump is not the floor";
    touch(b, floor);
    EXPECT_TRUE(b.jump);
}

TEST_F(HomeToys, TheHorseRocksByItselfEveryFiveToNineSeconds) {
    GameObject& o = crate("horse", {0, 5});
    auto& h = toyOn<horseRock>(o, [&o](horseRock& t) { t.bodyGen = &o.transform(); });
    h.addForce = 1;
    steps(1);
    int rocks = 0;
    // The starting values are beyond any real gap, so the first measured gap replaces both.
    float last = 0, shortest = 100, longest = 0;
    for (int i = 0; i < 2500; ++i) {
        // Read before the step, since the delayed call may run inside it. A rock is counted only
        // when the call was pending and the spin rose during that same step.
        const bool due = h.isInvoking("addForceDelay");
        const float spin = body(o).angularVelocity();
        steps(1);
        if (due && body(o).angularVelocity() > spin + 1e-3f) {
            const float now = static_cast<float>(i) * step;
            // The first rock has no earlier one to measure from; it only sets the starting time.
            if (rocks > 0) {
                shortest = std::min(shortest, now - last);
                longest = std::max(longest, now - last);
            }
            last = now;
            ++rocks;
        }
    }
    EXPECT_GE(rocks, 5);
    EXPECT_GE(shortest, 4.95f);
    EXPECT_LE(longest, 9.05f) << "whole seconds, to within a step";
}

TEST_F(HomeToys, TheMouthToyNeverTurnsOnTheFloorAloneAndIgnoresBumpsForTwoSeconds) {
    GameObject& o = crate("mouth", {0, 5});
    auto& m = toyOn<mouthToy>(o);
    // Five floor contacts in a row leave the direction at 1, so the first bump below is the one
    // that turns it.
    for (int i = 0; i < 5; ++i)
        touch(m, floor);
    EXPECT_EQ(m.direction, 1);
    touch(m, box);
    EXPECT_EQ(m.direction, -1);
    seconds(1.9f);
    touch(m, box);
    EXPECT_EQ(m.direction, -1) << "within 2 s of a turn";
    // 1.9 s and 0.2 s make 2.1 s since the turn. The bump ignored at 1.9 s must not restart the
    // wait, or this one would be ignored too.
    seconds(0.2f);
    touch(m, box);
    EXPECT_EQ(m.direction, 1);
    o.setActive(false);
    o.setActive(true);
    EXPECT_EQ(m.direction, 1) << "kept across hide and show";
}

TEST_F(HomeToys, AnUnreadySpringLandsWithoutJumpingAndJumpsAtItsNextFloorOnceReady) {
    GameObject& o = crate("spring", {0, 5});
    auto& s = hopper(o, &springLogic::springSfx);
    s.forceAdd = 100;
    steps(1);
    touch(s, floor);
    EXPECT_FALSE(s.isInvoking("addForceToSpring")) << "not ready in its first second";
    // The early landing is not remembered: after this second the spring is ready, with jump true,
    // but waits for a new floor contact. That contact clears jump and schedules the force.
    seconds(1);
    EXPECT_TRUE(s.jump);
    touch(s, box);
    EXPECT_TRUE(s.jump) << "only the floor sets off a jump";
    touch(s, floor);
    EXPECT_FALSE(s.jump);
    EXPECT_TRUE(s.isInvoking("addForceToSpring"));
}

TEST_F(HomeToys, TheMillsPoleMovesTwoUpForTheFingersOne) {
    GameObject& o = crate("pole", {0, 0});
    // Without gravity, only the finger's move shifts the pole.
    body(o).setGravityScale(0);
    auto& m = toyOn<paperMillToy>(o, [&](paperMillToy& t) {
        t.moveRigidy = &body(o);
        t.cam = &cam;
        t.transy = &o.transform();
        // The wheel's joint stays off: without its wheel it would hold the pole to the ground.
        t.wheely = &o.addComponent<engine::WheelJoint2D>();
        t.wheely->setEnabled(false);
    });
    // The pointer is brought to the start point before the press, so that the drag is exactly one
    // unit: the finger goes from 0 to 1 and the pole from 0 to 2.
    pointAt({0, 0});
    m.onTouchDown();
    pointAt({0, 1});
    steps(2);
    EXPECT_NEAR(at(o).y, 2, 0.05f);
    EXPECT_NEAR(at(o).x, 0, 0.05f);
}

TEST_F(HomeToys, ABarrelReleaseFiresExactlyOneCatThatCountsEachKnock) {
    GameObject& o = crate("cannon", {0, 0});
    GameObject& pivot = world.createObject("pivot", &o.transform());
    auto& c = toyOn<cannonToy>(o, [&pivot](cannonToy& t) { t.rotationPivot = &pivot.transform(); });
    std::vector<catoBoomLogic*> cats;
    // Keeps a pointer to each cat fired, so that the size of the list is the number of shots.
    c.catoCopy = [&cats](engine::World& w, engine::Transform* parent) -> GameObject& {
        GameObject& cat = w.createObject("cat", parent);
        cat.addComponent<engine::Rigidbody2D>();
        auto& boom = cat.addComponent<catoBoomLogic>();
        boom.meowSfxA = &cat.addComponent<platform::AudioSourceComponent>();
        boom.delayDestroy = 5;
        cats.push_back(&boom);
        return cat;
    };
    steps(1);
    c.onBoomDown();
    c.onBoomUp();
    EXPECT_EQ(cats.size(), 1u) << "a press that did not turn the barrel fires too";
    EXPECT_EQ(body(o).constraints(), engine::RigidbodyConstraints2D::None);
    catoBoomLogic& cat = *cats.front();
    // touch() calls the handler directly and no time passes, so the count must equal the number of
    // calls.
    for (int i = 0; i < 5; ++i)
        touch(cat, box);
    EXPECT_EQ(cat.collisions, 5);
}

TEST_F(HomeToys, CrossingMinusTwelveAndAHalfFlipsTheBarrel) {
    GameObject& o = world.createObject("cannon");
    GameObject& pivot = world.createObject("pivot", &o.transform());
    o.setActive(false);
    auto& c = o.addComponent<cannonToy>();
    c.rotationPivot = &pivot.transform();
    o.setActive(true);
    steps(2);
    EXPECT_EQ(c.pivotAngleY, -180) << "pivot at x 12";
    // The pivot sits 12 to the right of the cannon, so -24.6 + 12 = -12.6, just past the -12.5
    // mark.
    o.transform().setPosition({-24.6f, 0, 0}); // the pivot at -12.6
    steps(2);
    EXPECT_EQ(c.pivotAngleY, 0);
    EXPECT_LT(pivot.transform().localScale().x, 1.0f + 1e-4f);
}

TEST_F(HomeToys, TheGlovePassesItsFunOnEachHitOfTheBagNotOnAPressAndTheUfoNever) {
    auto& events = world.createObject("events").addComponent<RandomEventsLogic>();
    GameObject& indicator = world.createObject("fun");
    // Hidden at the start and never hidden again by the test, so whatever must give no fun has to
    // come before the hit on the bag.
    indicator.setActive(false);
    events.showHaveFun_NOFF = &indicator;
    GameObject& gloveObject = crate("glove", {0, 5});
    GameObject& aim = crate("aimPointer", {-3, 5});
    auto& glove = toyOn<boxingGlove>(gloveObject, [&](boxingGlove& g) {
        g.randomEventsLogicS = &events;
        g.lookAtThis = &world.createObject("aimTarget").transform();
        g.movePointer = &aim.transform();
        g.rigidyPointer = &body(aim);
        g.bag = &world.createObject("bag").transform();
        g.hitSfx = &gloveObject.addComponent<platform::AudioSourceComponent>();
    });
    GameObject& ufoObject = crate("ufo", {3, 5});
    auto& ufo = ufoObject.addComponent<onTouchUFO>();
    // The UFO is wired to the same events as the glove, so its silence is not for lack of a
    // receiver.
    ufo.randomEventsLogicS = &events;
    ufo.onTouchDown();
    ufo.onTouchUp();
    glove.onDownClick();
    touch(glove, box);
    EXPECT_FALSE(indicator.activeSelf()) << "a press and a bump of anything else give no fun";
    // The bag is recognised by the tag "Gas", not by the bag transform wired above.
    touch(glove, tagged("Gas"));
    EXPECT_TRUE(indicator.activeSelf());
}

TEST(ThrowSpeed, EachComponentIsLimitedAndTheDirectionKept) {
    struct Case {
        Vector2 in, out;
    };
    // Each component is cut to the range -800 to 800 by itself and keeps its sign. The angle may
    // change: (500, 1000) becomes (500, 800). A value exactly at the limit passes unchanged.
    for (Case c :
         {Case{{-1200, 300}, {-800, 300}}, Case{{-900, -900}, {-800, -800}}, Case{{500, 1000}, {500, 800}},
          Case{{100, -50}, {100, -50}}, Case{{800, -800}, {800, -800}}}) {
        EXPECT_EQ(toyDrag::limitVelocity(c.in, 800), c.out) << c.in.x << "," << c.in.y;
    }
}

} // namespace
} // namespace paw::test
