/*
 * Follows Zaru's helper from its start until Zaru has left, by calling its methods directly and
 * moving the game clock. SetUp wires one ZaruStableSkateLogic with its trigger, timer and sounds
 * switched off, so a flag found on later was set by the helper. Each creature factory hands back
 * two things: the creature through its parameter and the collider of the tagged part as its
 * result. A test feeds that part to onTriggerEnter2D and then looks at the colliders of the
 * creature. The help time counts from startZaruHelper, so that call has to come first.
 */
#include "tests/support/TestGame.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/animation/AnimatorControllerBuilder.hpp"
#include "engine/objects/Time.hpp"
#include "engine/objects/Transform.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/physics/CircleCollider2D.hpp"
#include "engine/physics/PolygonCollider2D.hpp"
#include "game/vehicle/ZaruStableSkateLogic.hpp"
#include "game/vehicle/course/bouncyBallLogic.hpp"
#include "game/vehicle/course/chickLogic.hpp"
#include "game/vehicle/course/racoonSteel.hpp"

#include <gtest/gtest.h>

#include <string>

namespace paw::test {
namespace {

// Zaru's helper with its timer, and a raccoon, a ball and a chicken, each carrying the tag Zaru
// knows it by on a part of its own.
struct ZaruHelper : ::testing::Test {
    TestGame game;
    ZaruStableSkateLogic* zaru = nullptr;
    engine::GameObject* rider = nullptr;

    engine::World& world() { return game.world(); }
    engine::GameObject& make(std::string name, engine::GameObject* parent = nullptr,
                             std::string tag = "Untagged") {
        engine::GameObject& o =
            world().createObject(std::move(name), parent ? &parent->transform() : nullptr);
        o.setTag(std::move(tag));
        return o;
    }
    // The tag goes on a child object with a collider of its own, so the helper has to get from the
    // touched part to the creature. The returned collider is the one to pass to onTriggerEnter2D.
    engine::Collider2D& part(engine::GameObject& creature, std::string tag) {
        return make(tag + "Part", &creature, tag).addComponent<engine::BoxCollider2D>();
    }

    void SetUp() override {
        engine::GameObject& stable = make("ZaruStable");
        zaru = &stable.addComponent<ZaruStableSkateLogic>();
        zaru->trigger = &stable.addComponent<engine::PolygonCollider2D>();
        zaru->trigger->setEnabled(false);
        rider = &make("Zaru", &stable);
        zaru->zaruObject = rider;
        engine::GameObject& timer = make("CanvasTimer");
        timer.setActive(false);
        zaru->CanvasTimer = &timer;
        engine::AnimatorController::Builder b;
        b.state("idle", 1)
            .state("run", 1)
            .floatParameter("Speed", 1)
            .trigger("touch")
            .transition("idle", "run")
            .onTrigger("in");
        zaru->timerAnim = &make("TimerAnim", &timer).addComponent<engine::Animator>(b.build());
        zaru->sfxZaru = &make("sfxZaru");
        zaru->sfxZaruInOut = &make("sfxZaruInOut");
        zaru->sfxZaru->setActive(false);
        zaru->sfxZaruInOut->setActive(false);
        game.frame();
    }

    // The tagged part lies two levels down here (Raccoon, Hands, coonPart), while the ball and the
    // chicken carry theirs directly below. Together they cover both depths.
    engine::Collider2D& raccoon(engine::GameObject*& creature) {
        engine::GameObject& c = make("Raccoon");
        c.addComponent<engine::BoxCollider2D>();
        c.addComponent<racoonSteel>();
        creature = &c;
        return part(make("Hands", &c), "coon");
    }
    engine::Collider2D& ball(engine::GameObject*& creature) {
        engine::GameObject& c = make("Ball");
        c.addComponent<engine::CircleCollider2D>();
        c.addComponent<bouncyBallLogic>();
        creature = &c;
        return part(c, "Head");
    }
    engine::Collider2D& chicken(engine::GameObject*& creature) {
        engine::GameObject& c = make("Chicken");
        c.addComponent<engine::PolygonCollider2D>();
        c.addComponent<chickLogic>();
        creature = &c;
        return part(c, "foodBag");
    }
    // One enabled collider is enough to be solid. A creature without colliders would read as
    // cleared, so each factory has to add one to the creature itself.
    static bool solid(engine::GameObject& creature) {
        for (engine::Collider2D* own : creature.getComponents<engine::Collider2D>())
            if (own->enabled()) return true;
        return false;
    }
};

TEST_F(ZaruHelper, StartingShowsTheTimerRunningItsLengthInTheHelpTime) {
    zaru->startZaruHelper();
    EXPECT_TRUE(zaru->trigger->enabled());
    EXPECT_TRUE(zaru->CanvasTimer->activeSelf());
    EXPECT_TRUE(zaru->sfxZaruInOut->activeSelf());
    // 3.5 / 30 is about 0.117, the speed at which 3.5 s of animation take the whole 30 s of help.
    EXPECT_FLOAT_EQ(zaru->timerAnim->getFloat("Speed"), 3.5f / 30);
    game.frame();
    EXPECT_EQ(zaru->timerAnim->currentStateName(), "run");
}

using Creature = engine::Collider2D& (ZaruHelper::*)(engine::GameObject*&);

// Rows have to stand in order of touchAt, because one clock that only moves forward serves them
// all. The factory is a member pointer, called on the running fixture.
struct Clearing {
    const char* what;
    Creature make;
    double touchAt; // seconds after the start
    bool cleared;
};

// Up to the last moment of the 30 s each creature is cleared by its tag; once Zaru has left none is.
TEST_F(ZaruHelper, ClearsEachCreatureByItsTagForThirtySecondsAndNothingAfter) {
    const Clearing cases[] = {
        {"raccoon", &ZaruHelper::raccoon, 1, true},    {"ball", &ZaruHelper::ball, 15, true},
        {"chicken", &ZaruHelper::chicken, 29.9, true}, {"raccoon", &ZaruHelper::raccoon, 30.2, false},
        {"ball", &ZaruHelper::ball, 30.2, false},      {"chicken", &ZaruHelper::chicken, 31, false}};
    zaru->startZaruHelper();
    const double started = engine::Time::timeAsDouble();
    for (const Clearing& c : cases) {
        SCOPED_TRACE(testing::Message() << c.what << " at " << c.touchAt);
        engine::GameObject* creature = nullptr;
        engine::Collider2D& tagged = (this->*c.make)(creature);
        game.frame();
        // Measured after the creature's frame, so the time already spent is taken off. For the
        // ball at 30.2, right after the raccoon at 30.2, nothing is left and the clock is not
        // advanced.
        const double left = started + c.touchAt - engine::Time::timeAsDouble();
        if (left > 0) game.advance(left);
        // Switched off before each touch; otherwise the sound of the previous creature would still
        // count for this one.
        zaru->sfxZaru->setActive(false);
        // Called directly, without physics. The late rows therefore show that the helper itself
        // ignores a touch after its time, whatever the state of its trigger.
        zaru->onTriggerEnter2D(tagged);
        EXPECT_EQ(!solid(*creature), c.cleared);
        EXPECT_EQ(zaru->sfxZaru->activeSelf(), c.cleared) << "Zaru's sound with each clearing";
    }
    EXPECT_FALSE(zaru->trigger->enabled());
    EXPECT_FALSE(rider->activeSelf()) << "Zaru has left";
}

TEST_F(ZaruHelper, WithoutAnAdZaruNeverLeaves) {
    // One second past the help time, so a leaving that ran without a start would have shown by
    // now.
    game.advance(31);
    EXPECT_FALSE(zaru->sfxZaruInOut->activeSelf()) << "no leaving sound for a Zaru who never came";
    EXPECT_TRUE(rider->activeSelf());
}

} // namespace
} // namespace paw::test
