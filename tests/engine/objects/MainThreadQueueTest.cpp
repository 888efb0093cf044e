/*
 * Pins when actions given to a World's main-thread queue run: in the next tick, in the order they
 * were enqueued, ahead of the update hooks. An action added during the drain is left for the tick
 * after, so one that enqueues more can't keep a frame going without end.
 */
#include "engine/objects/Component.hpp"
#include "engine/objects/World.hpp"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

using namespace paw::engine;

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Notes what it saw of the queue from each hook of the frame.
struct Watcher : Component {
    std::vector<std::string>* calls = nullptr;
    void update() override { calls->push_back("update"); }
    void lateUpdate() override { calls->push_back("lateUpdate"); }
};

TEST(MainThreadQueue, ActionsFromAnotherThreadRunInTheNextFrameBeforeUpdate) {
    World world;
    std::vector<std::string> calls;
    world.createObject("w").addComponent<Watcher>().calls = &calls;
    world.tick(kFrame);
    // Drops what the first tick logged, so the list compared below holds the second tick alone.
    calls.clear();

    std::thread worker([&] {
        for (int i = 0; i < 3; ++i)
            world.mainThread().enqueue([&calls, i] { calls.push_back(std::to_string(i)); });
    });
    // After the join all three actions are queued and the worker is gone, so the plain vector
    // needs no lock.
    worker.join();
    EXPECT_TRUE(calls.empty()) << "nothing runs off the frame";
    world.tick(kFrame);
    EXPECT_EQ(calls, (std::vector<std::string>{"0", "1", "2", "update", "lateUpdate"}));
    EXPECT_TRUE(world.mainThread().empty());
}

TEST(MainThreadQueue, AnActionEnqueuedWhileDrainingWaitsForTheNextFrame) {
    World world;
    std::vector<std::string> calls;
    world.mainThread().enqueue([&] {
        calls.push_back("first");
        world.mainThread().enqueue([&] { calls.push_back("second"); });
    });
    world.tick(kFrame);
    EXPECT_EQ(calls, std::vector<std::string>{"first"});
    world.tick(kFrame);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
}

} // namespace
