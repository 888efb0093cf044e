/*
 * Checks how a World reports required references that were left unset. A component names them in
 * requiredReferences, and the world gives a line for each missing one to the report callback.
 * Objects built with a scene are checked with it, and a copy made later is checked when it starts.
 */
#include "engine/objects/World.hpp"
#include "engine/objects/Transform.hpp"
#include "tests/support/CapturedLog.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace paw::engine {
namespace {

struct Follower : Component {
    Ref<Transform> target; // set in the scene
    Ref<Transform> hint;   // set in the scene when there is one
    // Only target is named here, so an unset hint gives no line.
    void requiredReferences(RequiredReferences& needs) const override { needs.need("target", target); }
};

struct WiringScene : ::testing::Test {
    World world;
    std::vector<std::string> unwired;

    void SetUp() override {
        world.registerScene("Planted", [](World& w) {
            w.createObject("Leader");
            w.createObject("Lost").addComponent<Follower>();
        });
        world.registerScene("Wired", [](World& w) {
            Transform& leader = w.createObject("Leader").transform();
            w.createObject("Kept").addComponent<Follower>().target = &leader;
        });
    }
    void load(const std::string& scene) {
        world.loadScene(scene);
        // loadScene only makes the request; this tick builds the scene.
        world.tick(1.0f / 60);
    }
};

TEST_F(WiringScene, APlantedMissingReferenceIsNamedWithItsComponentAndObject) {
    world.setUnwiredReport([this](const std::string& what) { unwired.push_back(what); });
    load("Planted");
    EXPECT_EQ(unwired, std::vector<std::string>{"paw::engine::(anonymous namespace)::Follower on 'Lost': target is not set"});

    unwired.clear();
    load("Wired");
    EXPECT_TRUE(unwired.empty()) << "an optional reference left unset is no fault";
}

TEST_F(WiringScene, ACopyMadeAtRunTimeIsCheckedAsItStartsSoItsCallerMayStillWireIt) {
    load("Wired");
    // Set after the scene has loaded, so the lines gathered below come from the copies alone.
    world.setUnwiredReport([this](const std::string& what) { unwired.push_back(what); });
    const Prefab follower = [](World& w, Transform* parent) -> GameObject& {
        GameObject& o = w.createObject("Follower", parent);
        o.addComponent<Follower>();
        return o;
    };
    world.instantiate(follower);
    // Wired after instantiate returns but before the next tick, so the single line expected below
    // belongs to the first copy.
    world.instantiate(follower).getComponent<Follower>()->target = &world.find("Leader")->transform();
    EXPECT_TRUE(unwired.empty()) << "not checked before it starts";

    world.tick(1.0f / 60);
    EXPECT_EQ(unwired, std::vector<std::string>{"paw::engine::(anonymous namespace)::Follower on 'Follower(Clone)': target is not set"});

    world.tick(1.0f / 60);
    EXPECT_EQ(unwired.size(), 1u) << "checked once, as it starts";
}

TEST_F(WiringScene, ACopyMadeWhileTheSceneIsBuiltIsCheckedWithTheSceneOnly) {
    world.setUnwiredReport([this](const std::string& what) { unwired.push_back(what); });
    world.registerScene("Copied", [](World& w) {
        // The scene's own builder makes this copy, so it counts as part of the scene.
        w.instantiate([](World& inner, Transform* parent) -> GameObject& {
            GameObject& o = inner.createObject("Copy", parent);
            o.addComponent<Follower>();
            return o;
        });
    });
    load("Copied");
    // load has already ticked once; this tick would add a second line if the copy were checked
    // again as it starts.
    world.tick(1.0f / 60);
    EXPECT_EQ(unwired, std::vector<std::string>{"paw::engine::(anonymous namespace)::Follower on 'Copy(Clone)': target is not set"});
}

#ifdef NDEBUG
TEST_F(WiringScene, TheOptimisedBuildLogsEachMissingReferenceOnce) {
    // With no report callback set, the message goes to the log, and the second load must not
    // repeat it.
    test::CapturedLog log;
    load("Planted");
    load("Planted");
    EXPECT_EQ(log.count("World.checkWiring: paw::engine::(anonymous namespace)::Follower on 'Lost': target is not set"), 1);
}
#endif

} // namespace
} // namespace paw::engine
