/*
 * Checks the small and the mega rocks from their creation to their end: bumps, rolling, spinning,
 * landing and the effect they leave. The tests first silence the round's own spawners, then create
 * rocks themselves and either let physics run or call the collision handlers directly. The rocks'
 * logic works on the shared Rigidbody2D, changing mass, gravity scale and spin, so a test that
 * needs one influence alone switches the others off.
 */
#include "tests/game/arena/ArenaFixture.hpp"

#include "engine/math/Mathf.hpp"
#include "game/arena/RockMoveFab.hpp"
#include "game/arena/RockMoveFabSmall.hpp"
#include "game/arena/pointAwayFabsWall.hpp"

#include <cmath>

namespace paw::test {
namespace {

struct Rocks : ArenaFixture {
    // Position and scale are set before the frame, so that whatever the rock works out at its
    // first frame rests on the final values.
    engine::GameObject& made(const engine::Prefab& fab, engine::Vector3 at, float scale) {
        engine::GameObject& o = world().instantiate(fab);
        o.transform().setPosition(at);
        o.transform().setLocalScale({scale, scale, scale});
        game.frame();
        return o;
    }
    // Calls the collision handler without physics, so it works on a rock whose body is not
    // simulated. The other object needs a CircleCollider2D, as its pointer is dereferenced.
    void bump(engine::Component& rock, engine::GameObject& by) {
        rock.onCollisionEnter2D(
            engine::Collision2D{*by.getComponent<engine::CircleCollider2D>(), by, {}, {}});
    }
    engine::GameObject* effect() { return world().find("RockEffect(Clone)"); }
    // Nothing else falls while a test drops its own.
    void playWithoutSpawners() {
        playAndLand();
        // The spawners are stopped before the sweep, otherwise they could drop new objects after
        // it. The frame at the end makes the removals take effect.
        round().cancelInvoke();
        round().stopAllSequences();
        for (const char* tag : {"Rock", "Gas"})
            for (engine::GameObject* o : world().findAllWithTag(tag))
                world().destroy(*o);
        game.frame();
    }
};

TEST_F(Rocks, FourBumpsLeaveARockAndTheFifthBreaksItAsDoesBeingEaten) {
    openArena();
    playWithoutSpawners();
    // Away from the probes, held still: only the test bumps it.
    engine::GameObject& rock = made(round().rocksNormalFab, {300, -500, 0}, 0.3f);
    rock.getComponent<engine::Rigidbody2D>()->setSimulated(false);
    auto* logic = rock.getComponent<RockMoveFabSmall>();
    engine::GameObject& bot = creature(2, false);
    for (int i = 0; i < 4; ++i)
        bump(*logic, bot);
    game.frame();
    // A Ref turns false once its object is destroyed, so it can be tested after the break, when
    // the plain reference must no longer be used.
    engine::Ref<engine::GameObject> kept = &rock;
    ASSERT_TRUE(kept) << "four bumps";
    // Comes after the fourth bump on purpose: if the floor counted, the rock would break here.
    bump(*logic, piece("Floor"));
    game.frame();
    ASSERT_TRUE(kept) << "only creatures count";
    bump(*logic, bot);
    game.frame();
    EXPECT_FALSE(kept) << "the fifth bump";
    ASSERT_NE(effect(), nullptr);
    // The effect is scaled to four times the rock: 1.2 for this one and 2 for the eaten one of 0.5
    // below.
    EXPECT_FLOAT_EQ(effect()->transform().localScale().x, 4 * 0.3f);

    game.advance(1);
    EXPECT_EQ(effect(), nullptr) << "the effect goes by itself";
    engine::GameObject& eaten = made(round().rocksNormalFab, kAside, 0.5f);
    player().definePlayerSize(1.01);
    player().btnOpenMouth();
    touch(eaten);
    game.frame();
    EXPECT_EQ(world().find("Rock(Clone)"), nullptr) << "eaten with the mouth open";
    ASSERT_NE(effect(), nullptr);
    EXPECT_FLOAT_EQ(effect()->transform().localScale().x, 4 * 0.5f);
}

TEST_F(Rocks, ANormalRockIsPushedToRollEveryFifthOfASecond) {
    openArena();
    playWithoutSpawners();
    engine::GameObject& rock = made(round().rocksNormalFab, {0, 60, 0}, 1);
    auto& body = *rock.getComponent<engine::Rigidbody2D>();
    auto* logic = rock.getComponent<RockMoveFabSmall>();
    // The factors 0.5 and 2 cancel out, so at scale 1 the push equals the mass times rockTorque.
    EXPECT_FLOAT_EQ(logic->rockTorqueAdd, body.mass() * 0.5f * logic->rockTorque * 2);
    game.advance(0.4);
    EXPECT_NEAR(body.angularVelocity(), 0, 1e-3f) << "no push before half a second";
    // Reaches 1.4 seconds in all, which leaves 0.9 seconds of pushes after the first half second.
    game.advance(1);
    EXPECT_GT(body.angularVelocity(), 0) << "a positive push turns it counter-clockwise";
}

TEST_F(Rocks, AMegaRockSpinsUpToItsLimitThenKeepsThatSpinEitherWay) {
    openArena();
    playWithoutSpawners();
    std::vector<float> spins;
    for (float sign : {1.0f, -1.0f}) {
        // High above the floor and, further down, without gravity, so that no contact disturbs the
        // spin.
        engine::GameObject& rock = made(round().rockMegaFab, {0, 500, 0}, 3);
        auto* logic = rock.getComponent<RockMoveFab>();
        logic->rockTorque *= sign;
        auto& body = *rock.getComponent<engine::Rigidbody2D>();
        body.setGravityScale(0);
        game.advance(1);
        EXPECT_NEAR(logic->accelerate, logic->rockTorque * 1, std::abs(logic->rockTorque) * 0.05f)
            << "gains per second";
        // Dividing the limit by the gain per second gives the time needed from rest; the second
        // already run and the extra one are margin.
        game.advance(logic->maxVelocity / std::abs(logic->rockTorque) + 1);
        const float held = logic->accelerate;
        // The last step may carry the spin a little past the limit and it is not cut back, hence
        // at least rather than equal.
        EXPECT_GE(std::abs(held), logic->maxVelocity);
        game.advance(2);
        EXPECT_EQ(logic->accelerate, held) << "the spin is neither reduced nor raised";
        EXPECT_NEAR(body.angularVelocity(), held, std::abs(held) * 0.01f) << "less a step's damping";
        spins.push_back(held);
        logic->destroyRock();
        game.frame();
    }
    EXPECT_LT(spins[1], 0);
    EXPECT_NEAR(std::abs(spins[0]), std::abs(spins[1]), std::abs(spins[0]) * 0.05f);
}

TEST_F(Rocks, AMegaRockTurnsHeavyOnTheFloorLandsOnItAndASideWallEndsIt) {
    openArena();
    playWithoutSpawners();
    const float size = 3;
    engine::GameObject& rock = made(round().rockMegaFab, {0, 40, 0}, size);
    auto* logic = rock.getComponent<RockMoveFab>();
    // Without torque the rock falls straight down, so the floor is the first thing it meets.
    logic->rockTorque = 0;
    auto& body = *rock.getComponent<engine::Rigidbody2D>();
    EXPECT_FLOAT_EQ(body.mass(), RockMoveFab::startMass);
    EXPECT_EQ(body.gravityScale(), 1);
    runUntil([&] { return logic->setOnce; }, 10);
    EXPECT_EQ(body.gravityScale(), RockMoveFab::landedGravityScale);
    const float radius = size / 2;
    // For size 3 the radius is 1.5 and the mass about 7.07, which replaces the start mass once the
    // rock has landed.
    EXPECT_NEAR(body.mass(), engine::Mathf::PI * radius * radius, 0.01f) << "its colliders' mass";
    game.advance(2);
    // The floor's surface lies at -0.5, so the centre rests near y = 1.
    EXPECT_NEAR(rock.transform().position().y, -0.5f + radius, 0.1f) << "resting on the floor at gravity 100";
    EXPECT_NEAR(world().find("RockPlug")->transform().position().x, rock.transform().position().x, 1e-3f);

    engine::GameObject* wall = world().find("WallTriggerRight");
    ASSERT_NE(wall, nullptr);
    // The trigger is called directly, as nothing would roll this rock to the wall.
    wall->getComponent<pointAwayFabsWall>()->onTriggerEnter2D(*rock.getComponent<engine::CircleCollider2D>());
    game.frame();
    EXPECT_EQ(world().find("RockMega(Clone)"), nullptr);
    EXPECT_EQ(world().find("RockPlug"), nullptr) << "its plug goes with it";
    EXPECT_NE(effect(), nullptr);
}

} // namespace
} // namespace paw::test
