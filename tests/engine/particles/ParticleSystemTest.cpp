/*
 * Runs particle systems inside a real World with fixed quarter-second ticks and checks how many
 * particles are alive, how old they are and where they went. Settings are handed over when the
 * component is added, and particles then come from emit calls, bursts or a rate. Counts are exact
 * because the tests choose rates, lifetimes and tick counts that can be worked out by hand. Random
 * numbers and the time scale are shared by the whole process, so the tests that use them set them
 * explicitly.
 */
#include "engine/particles/ParticleSystem.hpp"
#include "engine/math/Random.hpp"
#include "engine/objects/Time.hpp"
#include "engine/objects/Transform.hpp"
#include "engine/objects/World.hpp"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

using namespace paw::engine;

namespace {

// A quarter is exact in binary, so four steps add up to exactly 1 and a lifetime can be checked on
// its very boundary.
constexpr float kStep = 0.25f;

// Settings for a system that neither plays by itself nor emits over time, so the particles in a
// test are those it asks for with emit.
ParticleSystem::Settings quiet() {
    ParticleSystem::Settings s;
    s.playOnAwake = false;
    s.rateOverTime = 0;
    return s;
}

struct ParticleSystemTest : ::testing::Test {
    World world;

    // The settings go in with the component because an active system may play as soon as it is
    // added. Without a parent the object becomes a root.
    ParticleSystem& emitter(ParticleSystem::Settings s, GameObject* parent = nullptr) {
        GameObject& o = world.createObject("fx", parent ? &parent->transform() : nullptr);
        return o.addComponent<ParticleSystem>(s);
    }
    void frames(int n, float dt = kStep) {
        for (int i = 0; i < n; ++i)
            world.tick(dt);
    }
};

TEST_F(ParticleSystemTest, EmittedParticlesLiveForTheirLifetime) {
    auto s = quiet();
    s.startLifetime = 1;
    auto& fx = emitter(s);
    fx.emit(5);
    EXPECT_EQ(fx.particles().size(), 5u);
    EXPECT_FALSE(fx.isPlaying());
    // At 0.75 s all five are still there. The fourth step brings their age to 1, and a particle
    // whose age equals its lifetime is already gone.
    frames(3);
    EXPECT_TRUE(fx.isAlive());
    EXPECT_EQ(fx.particles().size(), 5u);
    frames(1);
    EXPECT_FALSE(fx.isAlive());
    EXPECT_TRUE(fx.particles().empty());
}

// By default isAlive also asks the child systems, and false limits it to the system's own
// particles. Play and stop on the parent are passed on to the child in the same way.
TEST_F(ParticleSystemTest, ChildEmittersCountAndFollowPlayAndStop) {
    auto& parent = emitter(quiet());
    auto s = quiet();
    s.startLifetime = 0.5f;
    auto& child = emitter(s, &parent.gameObject());
    child.emit(3);
    EXPECT_TRUE(parent.isAlive());
    EXPECT_FALSE(parent.isAlive(false));
    // Two steps are 0.5 s, the whole lifetime of the child's particles.
    frames(2);
    EXPECT_FALSE(parent.isAlive());

    parent.play();
    EXPECT_TRUE(child.isPlaying());
    parent.stop();
    EXPECT_FALSE(child.isPlaying());
}

TEST_F(ParticleSystemTest, StopEndsEmissionWhileLiveParticlesFinish) {
    ParticleSystem::Settings s;
    s.startLifetime = 1;
    s.rateOverTime = 10;
    auto& fx = emitter(s);
    EXPECT_TRUE(fx.particles().empty());
    EXPECT_TRUE(fx.isAlive()); // playing counts: its first particle is still to come
    frames(4);
    ASSERT_TRUE(fx.isPlaying());
    const size_t live = fx.particles().size();
    // Without a live particle the age check in the loop below would pass with nothing to look at,
    // so the test ends here in that case.
    ASSERT_GT(live, 0u);
    fx.stop();
    frames(1);
    EXPECT_FALSE(fx.isPlaying());
    EXPECT_TRUE(fx.isAlive());
    EXPECT_LE(fx.particles().size(), live);
    for (const auto& p : fx.particles())
        EXPECT_GE(p.age, kStep); // nothing new was born
    // With the step above this makes 1.25 s since the stop, longer than the 1 s that even the
    // youngest particle could still live.
    frames(4);
    EXPECT_FALSE(fx.isAlive());
}

struct EmissionCase {
    bool looping;
    int maxParticles;
    size_t expected;
};
// GoogleTest uses this operator to print the parameter, so a failure names the case in words.
std::ostream& operator<<(std::ostream& os, const EmissionCase& c) {
    return os << (c.looping ? "looping" : "once") << " cap " << c.maxParticles;
}

class ParticleEmissionTest : public ParticleSystemTest, public ::testing::WithParamInterface<EmissionCase> {};

// 1.75 s of a 1 s cycle with a burst of 5 and 10 per second; nothing dies.
TEST_P(ParticleEmissionTest, CyclesEmitTheirBurstAndRateUpToTheCap) {
    const EmissionCase c = GetParam();
    ParticleSystem::Settings s;
    s.duration = 1;
    s.looping = c.looping;
    s.burstCount = 5;
    s.rateOverTime = 10;
    // Far longer than the run, so the final count equals the number emitted.
    s.startLifetime = 100;
    s.maxParticles = c.maxParticles;
    auto& fx = emitter(s);
    frames(7);
    EXPECT_EQ(fx.particles().size(), c.expected);
    // A single cycle is over after 1 s and the system has stopped by itself, while a looping one
    // is still playing.
    EXPECT_EQ(fx.isPlaying(), c.looping);
}

// Once gives 5 + 10 = 15. Looping gives 5 + 5 from the bursts at 0 s and 1 s plus 17 whole
// particles out of 17.5, which is 27. With a cap of 8 the burst of 5 leaves room for 3 more.
INSTANTIATE_TEST_SUITE_P(Cycles, ParticleEmissionTest,
                         ::testing::Values(EmissionCase{false, 1000, 15}, // one burst, one second of rate
                                           EmissionCase{true, 1000, 27},  // two bursts, 1.75 s of rate
                                           EmissionCase{false, 8, 8}));

// Each run has a world of its own and seeds before the system exists, so no random number is drawn
// ahead of the seed. The positions are copied out because the world ends with this function.
std::vector<Vector3> positionsAfterARun(uint64_t seed) {
    World world;
    Random::seed(seed);
    ParticleSystem::Settings s;
    s.burstCount = 20;
    s.startSpeed = 3;
    s.gravityModifier = 1;
    world.createObject("fx").addComponent<ParticleSystem>(s);
    for (int i = 0; i < 6; ++i)
        world.tick(kStep);
    std::vector<Vector3> out;
    for (const auto& p : world.findObjectOfType<ParticleSystem>()->particles())
        out.push_back(p.position);
    return out;
}

TEST(ParticleSystemRandomTest, ASeedGivesTheSameRun) {
    const auto first = positionsAfterARun(42);
    // Six steps make 1.5 s. The burst gives 20, and the rate, left at its default, adds the other
    // 15.
    EXPECT_EQ(first.size(), 20u + 15u);
    EXPECT_EQ(positionsAfterARun(42), first);
    EXPECT_NE(positionsAfterARun(43), first);
}

TEST_F(ParticleSystemTest, ParticlesLeaveTheWorldPositionAtStartSpeedInScaledTime) {
    auto& holder = world.createObject("holder");
    holder.transform().setLocalPosition({1, 1, 0});
    auto s = quiet();
    s.startSpeed = 2;
    // The holder's (1, 1) and the local (1, 2) add up to the world position (2, 3) that both loops
    // measure from.
    auto& fx = emitter(s, &holder);
    fx.transform().setLocalPosition({1, 2, 0});
    fx.emit(10);
    // With the scale at 0 the four ticks pass no time, so position and age can be compared
    // exactly.
    Time::setTimeScale(0);
    frames(4);
    // The scale is global and not part of this world. It has to go back to 1 for the movement
    // below and for later tests.
    Time::setTimeScale(1);
    for (const auto& p : fx.particles()) {
        EXPECT_EQ(p.position, Vector3(2, 3, 0));
        EXPECT_EQ(p.age, 0);
    }
    // Half a second at speed 2 is a distance of 1, whichever direction each particle took.
    frames(2);
    for (const auto& p : fx.particles())
        EXPECT_NEAR(Vector3::distance(p.position, {2, 3, 0}), 1, 1e-5f);
}

TEST_F(ParticleSystemTest, GravityModifierScalesTheFall) {
    auto s = quiet();
    s.startSpeed = 0;
    s.gravityModifier = 2;
    auto& fx = emitter(s);
    fx.emit(1);
    frames(2);
    // Two steps are 0.5 s, so the speed is 9.81 * 2 * 0.5 = 9.81 downwards. With no start speed
    // nothing moves it sideways.
    EXPECT_FLOAT_EQ(fx.particles()[0].velocity.y, -9.81f * 2 * 0.5f);
    EXPECT_LT(fx.particles()[0].position.y, 0);
    EXPECT_EQ(fx.particles()[0].position.x, 0);
}

// The burst is out as soon as the system is enabled, before any tick. Deactivation removes the
// particles, so the 3 counted at the end are a new burst and not the old one kept.
TEST_F(ParticleSystemTest, DeactivationClearsAndPlayOnAwakePlaysAtEachEnable) {
    ParticleSystem::Settings s;
    s.burstCount = 3;
    s.rateOverTime = 0;
    auto& fx = emitter(s);
    EXPECT_TRUE(fx.isPlaying());
    EXPECT_EQ(fx.particles().size(), 3u);
    fx.gameObject().setActive(false);
    EXPECT_FALSE(fx.isAlive());
    fx.gameObject().setActive(true);
    EXPECT_TRUE(fx.isPlaying());
    EXPECT_EQ(fx.particles().size(), 3u);
}

} // namespace
