/*
 * Builds one closed arena of walls, sensors and moving balls, and times single physics steps over
 * it. The world is filled once and stepped for a while before the timed loop, so the measured
 * steps start from balls already in motion. Each sensor tallies its own enter and exit calls; the
 * tallies are summed before and after the timed loop, and the difference is reported per step.
 */
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/physics/CircleCollider2D.hpp"
#include "engine/physics/PhysicsWorld2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/objects/Transform.hpp"
#include "engine/objects/World.hpp"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using namespace paw::engine;

constexpr int kBodies = 200;
constexpr int kSensors = 50;
constexpr float kStep = 0.02f;
constexpr float kHalfArena = 20;

struct TriggerCounter : Component {
    long events = 0;
    void onTriggerEnter2D(Collider2D&) override { ++events; }
    void onTriggerExit2D(Collider2D&) override { ++events; }
};

void wall(World& world, Vector2 at, Vector2 size) {
    GameObject& o = world.createObject("Wall");
    o.transform().setPosition(at);
    o.addComponent<BoxCollider2D>().setSize(size);
}

// Elastic balls in a closed arena without gravity never settle, so every step has work: they
// bounce off the walls and each other and keep crossing the sensors.
void buildArena(World& world) {
    world.physics().setGravity({0, 0});
    wall(world, {0, -kHalfArena}, {2 * kHalfArena, 1});
    wall(world, {0, kHalfArena}, {2 * kHalfArena, 1});
    wall(world, {-kHalfArena, 0}, {1, 2 * kHalfArena});
    wall(world, {kHalfArena, 0}, {1, 2 * kHalfArena});
    // Ten columns and five rows: sensor 0 sits at (-15, -12) and sensor 49 at (14.7, 12), within
    // the walls at 20 on either side.
    for (int i = 0; i < kSensors; ++i) {
        GameObject& s = world.createObject("Sensor" + std::to_string(i));
        s.transform().setPosition(
            {-15 + 3.3f * static_cast<float>(i % 10), -12 + 6 * static_cast<float>(i / 10)});
        auto& box = s.addComponent<BoxCollider2D>();
        box.setSize({2, 2});
        box.setIsTrigger(true);
        s.addComponent<TriggerCounter>();
    }
    for (int i = 0; i < kBodies; ++i) {
        GameObject& b = world.createObject("Ball" + std::to_string(i));
        b.transform().setPosition(
            {-17 + 1.7f * static_cast<float>(i % 20), -15 + 3 * static_cast<float>(i / 20)});
        auto& rb = b.addComponent<Rigidbody2D>();
        // The remainders are whole numbers and the offsets end in a half, so neither component can
        // be zero and no ball starts at rest. Ball 1 gets 4 - 5.5 = -1.5 across and 1 - 6.5 = -5.5
        // up.
        rb.setVelocity({static_cast<float>(i * 37 % 11) - 5.5f, static_cast<float>(i * 53 % 13) - 6.5f});
        auto& circle = b.addComponent<CircleCollider2D>();
        circle.setRadius(0.3f);
        circle.setMaterial({0, 1});
    }
}

void BM_PhysicsStepWithBodiesAndSensors(benchmark::State& state) {
    World world;
    buildArena(world);
    PhysicsWorld2D& physics = world.physics();
    auto triggerCalls = [&] {
        long events = 0;
        world.forEachObject([&](GameObject& o) {
            // Walls and balls have no counter, so the lookup gives null for them.
            if (auto* c = o.getComponent<TriggerCounter>()) events += c->events;
        });
        return events;
    };
    // One simulated second (50 steps of 0.02) runs untimed; its trigger calls are left out because
    // the first tally is taken after it.
    for (int i = 0; i < 50; ++i)
        physics.step(kStep);
    long before = triggerCalls();
    for (auto _ : state)
        physics.step(kStep);
    state.counters["bodies"] = kBodies;
    state.counters["sensors"] = kSensors;
    state.counters["touchingPairs"] = static_cast<double>(physics.touchingPairs());
    state.counters["triggerCallsPerStep"] =
        benchmark::Counter(static_cast<double>(triggerCalls() - before), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_PhysicsStepWithBodiesAndSensors)->Unit(benchmark::kMicrosecond);

} // namespace
