// Hooks that edit the hierarchy while the world walks it, and the checks on structure lookups.
#include "engine/objects/Component.hpp"
#include "engine/objects/Transform.hpp"
#include "engine/objects/World.hpp"
#include "tests/support/CapturedLog.hpp"

#include <gtest/gtest.h>

#include <functional>

using namespace paw::engine;

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Runs a test-given action from one hook.
struct OnHook : Component {
    // Either may be left empty; the hooks test them first, since calling an empty std::function
    // throws.
    std::function<void(OnHook&)> disable, destroy;
    int updates = 0;
    void update() override { ++updates; }
    void onDisable() override {
        if (disable) disable(*this);
    }
    void onDestroy() override {
        if (destroy) destroy(*this);
    }
};

struct WorldStructure : ::testing::Test {
    World world;
    int countObjects() {
        int n = 0;
        world.forEachObject([&](GameObject&) { ++n; });
        return n;
    }
};

TEST_F(WorldStructure, AChildMovedToTheRootWhileItsParentIsDestroyedGoesWithIt) {
    auto& room = world.createObject("Room");
    auto& toy = world.createObject("Toy", &room.transform());
    // Toy leaves Room from inside its own onDisable, while Room is being torn down. It must still
    // be destroyed, and no root entry for it may stay behind.
    toy.addComponent<OnHook>().disable = [](OnHook& h) { h.transform().setParent(nullptr); };
    // A Ref turns false once its object is gone, which the plain reference toy could not show.
    Ref<GameObject> toyRef(&toy);
    world.destroy(room);
    world.tick(kFrame);
    EXPECT_FALSE(toyRef);
    EXPECT_TRUE(world.rootTransforms().empty());
    EXPECT_EQ(countObjects(), 0); // walking the roots touches nothing freed
    world.tick(kFrame);
}

TEST_F(WorldStructure, ObjectsMadeOrMovedUnderADyingObjectBecomeRoots) {
    paw::test::CapturedLog log;
    auto& dog = world.createObject("Dog");
    auto& ball = world.createObject("Ball");
    Ref<GameObject> smoke;
    // Dog still exists while this hook runs, so it can be passed as a parent, but it accepts no
    // new children: anything hung under it now would be left with a freed parent. Smoke is still
    // created, as a root, and Ball ends up as a root too.
    dog.addComponent<OnHook>().destroy = [&](OnHook& h) {
        smoke = &h.world().createObject("Smoke", &h.transform());
        ball.transform().setParent(&h.transform());
    };
    world.destroy(dog);
    world.tick(kFrame);
    ASSERT_TRUE(smoke);
    EXPECT_EQ(smoke->parent(), nullptr);
    EXPECT_EQ(ball.parent(), nullptr);
    EXPECT_EQ(world.find("Smoke"), smoke.get());
    EXPECT_EQ(world.find("Ball"), &ball);
    // Smoke and Ball are left; Dog is gone.
    EXPECT_EQ(countObjects(), 2);
    EXPECT_TRUE(log.contains("'Smoke' cannot go under 'Dog', which is being destroyed"));
    EXPECT_TRUE(log.contains("'Ball' cannot go under 'Dog'"));
}

TEST_F(WorldStructure, DeactivationReachesEverySiblingWhenOneLeavesInItsOnDisable) {
    auto& shelf = world.createObject("Shelf");
    auto& first = world.createObject("First", &shelf.transform());
    auto& second = world.createObject("Second", &shelf.transform());
    auto& third = world.createObject("Third", &shelf.transform());
    // First drops out of Shelf's child list while the deactivation is walking it. A plain index
    // walk over the live list would go on to slot 1 and miss Second, which has just moved into
    // slot 0.
    first.addComponent<OnHook>().disable = [](OnHook& h) { h.transform().setParent(nullptr); };
    auto& secondHook = second.addComponent<OnHook>();
    world.tick(kFrame);

    shelf.setActive(false);
    EXPECT_FALSE(second.activeInHierarchy());
    EXPECT_FALSE(third.activeInHierarchy());
    EXPECT_TRUE(first.activeInHierarchy()); // it left and is a root now
    int before = secondHook.updates;
    // An inactive Second gets no update, so its count must not move.
    world.tick(kFrame);
    EXPECT_EQ(secondHook.updates, before);
}

#ifndef NDEBUG
using WorldStructureDeathTest = WorldStructure;

// EXPECT_DEATH runs its statement in a child process, so the world here is still usable after each
// check.
TEST_F(WorldStructureDeathTest, LookupsPastTheStructureStopANamedDebugBuild) {
    auto& panel = world.createObject("Panel");
    world.createObject("Row", &panel.transform());
    // child(0) is Row, which has no children of its own. The expected text is a regular
    // expression, hence the escaped brackets.
    EXPECT_DEATH(panel.child(0).child(3), "'Row' has no child 3 \\(it has 0\\)");

    Ref<GameObject> gone(&world.createObject("Gone"));
    world.destroy(*gone);
    world.tick(kFrame);
    EXPECT_DEATH((*gone).name(), "dereferenced an object that is gone");

    // This prefab ignores the parent it is given and makes a root, which instantiate refuses when
    // a parent was asked for.
    Prefab stray = [](World& w, Transform*) -> GameObject& { return w.createObject("Stray"); };
    EXPECT_DEATH(world.instantiate(stray, &panel.transform()),
                 "prefab's root 'Stray' is not under the parent");
}

// Uses plain TEST because the fixture's World member would itself be the running world.
TEST(WorldCurrentDeathTest, NoRunningWorldStopsADebugBuild) {
    // Stops here if some world is still alive, since the death check below only means something
    // without one.
    ASSERT_FALSE(World::exists());
    EXPECT_DEATH(World::current(), "no world is running");
}
#endif

} // namespace
