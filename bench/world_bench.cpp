#include "engine/objects/World.hpp"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using paw::engine::Component;
using paw::engine::World;

constexpr int kObjects = 1000;
constexpr float kFrame = 1.0f / 60;

// Three kinds of small behaviour, each doing a little arithmetic a frame.
struct Counter : Component {
    int ticks = 0;
    void update() override { benchmark::DoNotOptimize(++ticks); }
};
struct Mover : Component {
    float x = 0;
    void update() override { benchmark::DoNotOptimize(x += 0.5f); }
};
struct Blinker : Component {
    bool on = false;
    void update() override { benchmark::DoNotOptimize(on = !on); }
};

void buildObjects(World& world, const std::string& prefix) {
    for (int i = 0; i < kObjects; ++i) {
        auto& o = world.createObject(prefix + std::to_string(i));
        o.addComponent<Counter>();
        o.addComponent<Mover>();
        o.addComponent<Blinker>();
    }
}

void BM_FrameWithThousandObjectsAndTimers(benchmark::State& state) {
    World world;
    world.registerScene("Busy", [](World& w) { buildObjects(w, "Object"); });
    world.loadScene("Busy");
    world.tick(kFrame);
    // Timers pending far in the future, as a scene full of delayed calls has.
    world.forEachObject(
        [](paw::engine::GameObject& o) { o.getComponent<Counter>()->invoke("later", 1e6f, [] {}); });
    for (auto _ : state)
        world.tick(kFrame);
    state.counters["objects"] = kObjects;
    state.counters["timers"] = static_cast<double>(world.timers().size());
}
BENCHMARK(BM_FrameWithThousandObjectsAndTimers)->Unit(benchmark::kMicrosecond);

void BM_SceneLoadReplacingThousandObjects(benchmark::State& state) {
    World world;
    world.registerScene("A", [](World& w) { buildObjects(w, "A"); });
    world.registerScene("B", [](World& w) { buildObjects(w, "B"); });
    world.loadScene("A");
    world.tick(kFrame);
    bool toB = true;
    for (auto _ : state) {
        // The load runs at the start of the next frame, with that frame's first update.
        world.loadScene(toB ? "B" : "A");
        world.tick(kFrame);
        toB = !toB;
    }
}
BENCHMARK(BM_SceneLoadReplacingThousandObjects)->Unit(benchmark::kMillisecond);

} // namespace
