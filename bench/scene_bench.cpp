#include "engine/objects/Camera.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/objects/World.hpp"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using namespace paw::engine;

constexpr int kObjects = 2000;
constexpr int kTimers = 1000;
constexpr int kSequences = 200;
constexpr float kFrame = 1.0f / 60;

struct Walker : Component {
    float x = 0;
    void update() override { benchmark::DoNotOptimize(x += 0.5f); }
};
struct Breather : Component {
    int breaths = 0;
    void lateUpdate() override { benchmark::DoNotOptimize(++breaths); }
};
struct Waiter : Component {};

Sequence pace() {
    for (;;)
        co_await wait(0.25f);
}

// A big scene: objects in small families, a third of them tagged, a camera at the end.
void buildBusy(World& world, const std::string& prefix) {
    Transform* family = nullptr;
    for (int i = 0; i < kObjects; ++i) {
        auto& o = world.createObject(prefix + std::to_string(i), i % 10 == 0 ? nullptr : family);
        if (i % 10 == 0) family = &o.transform();
        if (i % 3 == 0) o.setTag("Prop");
        o.addComponent<Walker>();
        o.addComponent<Breather>();
        auto& waiter = o.addComponent<Waiter>();
        if (i < kTimers)
            waiter.invokeRepeating("blink", 0.5f + static_cast<float>(i % 7) * 0.1f, 1.0f, [] {});
    }
    auto& camera = world.createObject("Main Camera");
    camera.setTag(std::string(Camera::mainCameraTag));
    camera.addComponent<Camera>();
}

void startSequences(World& world, const std::string& prefix) {
    for (int i = 0; i < kSequences; ++i)
        world.find(prefix + std::to_string(i * 7))->getComponent<Waiter>()->startSequence(pace());
}

// One engine frame (no painting) of 2,000 objects of three components, 1,000 timers, 200 sequences.
void BM_EngineFrameOfBigScene(benchmark::State& state) {
    World world;
    buildBusy(world, "Object");
    startSequences(world, "Object");
    world.tick(kFrame);
    for (auto _ : state)
        world.tick(kFrame);
    state.counters["timers"] = static_cast<double>(world.timers().size());
    state.counters["sequences"] = static_cast<double>(world.runningSequences());
}
BENCHMARK(BM_EngineFrameOfBigScene)->Unit(benchmark::kMicrosecond);

// Loading another scene over the big one: the unload of every object, timer and sequence, and the
// next frame.
void BM_UnloadOfBigScene(benchmark::State& state) {
    World world;
    world.registerScene("Busy", [](World& w) { buildBusy(w, "Object"); });
    world.registerScene("Empty", [](World&) {});
    for (auto _ : state) {
        state.PauseTiming();
        world.loadScene("Busy");
        world.tick(kFrame);
        startSequences(world, "Object");
        world.tick(kFrame);
        world.loadScene("Empty");
        state.ResumeTiming();
        world.tick(kFrame);
    }
}
BENCHMARK(BM_UnloadOfBigScene)->Unit(benchmark::kMillisecond);

void BM_CameraMainAmongBigScene(benchmark::State& state) {
    World world;
    buildBusy(world, "Object");
    world.tick(kFrame);
    for (auto _ : state)
        benchmark::DoNotOptimize(Camera::main());
}
BENCHMARK(BM_CameraMainAmongBigScene)->Unit(benchmark::kMicrosecond);

// A name near the end of the hierarchy, as the game's lookups of late-built objects are.
void BM_FindAmongBigScene(benchmark::State& state) {
    World world;
    buildBusy(world, "Object");
    world.tick(kFrame);
    for (auto _ : state)
        benchmark::DoNotOptimize(world.find("Object1995"));
}
BENCHMARK(BM_FindAmongBigScene)->Unit(benchmark::kMicrosecond);

// Where a world-space canvas's element lands on the screen, as the painter asks for each one.
void BM_WorldCanvasElementAmongBigScene(benchmark::State& state) {
    World world;
    buildBusy(world, "Object");
    auto& canvasObject = world.createUIObject("WorldCanvas");
    canvasObject.addComponent<Canvas>().setRenderMode(Canvas::RenderMode::WorldSpace);
    auto& element = world.createUIObject("Badge", &canvasObject.transform());
    element.rectTransform()->setSizeDelta({2, 1});
    world.tick(kFrame);
    const Canvas& canvas = *canvasObject.getComponent<Canvas>();
    for (auto _ : state) {
        Vector3 corners[4];
        element.rectTransform()->worldCorners(corners);
        for (const Vector3& c : corners)
            benchmark::DoNotOptimize(canvas.worldToScreenPoint(c));
    }
}
BENCHMARK(BM_WorldCanvasElementAmongBigScene)->Unit(benchmark::kMicrosecond);

} // namespace
