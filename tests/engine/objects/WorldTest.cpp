/*
 * Drives a World one tick at a time and checks what it does to its objects: which lookups find
 * them, in which order their hooks run, when destruction takes effect, and what a scene load
 * keeps. Probe components write each hook call into a shared Journal, and the tests compare that
 * list or count entries in it. The fixture owns both the journal and the world, and its helper
 * attaches probes inside a build scope so that they are fully set up before their first hook.
 * Scene loads and destructions are requested first and seen after a later tick, so the tests
 * advance frames between the request and the check.
 */
#include "engine/objects/World.hpp"
#include "engine/objects/Component.hpp"
#include "engine/objects/Transform.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace paw::engine;

namespace {

// Tests with times in seconds count on this length: 30 ticks make half a second.
constexpr float kFrame = 1.0f / 60.0f;

// Entries stay in call order, so a test can compare the whole sequence as well as count one exact
// entry, which gives 0 when it never came.
struct Journal {
    std::vector<std::string> lines;
    void add(const std::string& s) { lines.push_back(s); }
    int count(const std::string& s) const {
        return static_cast<int>(std::count(lines.begin(), lines.end(), s));
    }
};

// Every hook writes through j without a null test, so j must be set before the component can wake.
// The id is put before each entry, which keeps several probes apart in one journal.
struct Hooks : Component {
    Journal* j = nullptr;
    std::string id = "h";
    void awake() override { j->add(id + ".awake"); }
    void onEnable() override { j->add(id + ".onEnable"); }
    void start() override { j->add(id + ".start"); }
    void update() override { j->add(id + ".update"); }
    void onDisable() override { j->add(id + ".onDisable"); }
    void onDestroy() override { j->add(id + ".onDestroy"); }
};

// A persistent service as the game writes them: the first copy keeps itself, later ones leave.
struct Service : Component {
    // Static, so it is shared by all worlds in the process and outlives each of them. The holder's
    // onDestroy has to clear it, or the next test's first copy would take itself for a duplicate.
    static inline Service* instance = nullptr;
    Journal* j = nullptr;
    void awake() override {
        // A later copy returns before it touches the pointer, so the first copy stays registered.
        // The destroy call only marks the object, and this method still runs on a live component.
        if (instance && instance != this) {
            world().destroy(gameObject());
            return;
        }
        instance = this;
        world().dontDestroyOnLoad(gameObject());
    }
    void start() override { j->add("service.start"); }
    void update() override { j->add("service.update"); }
    void onDestroy() override {
        // A duplicate is destroyed too, and without this comparison its end would wipe the pointer
        // to the copy that stays.
        if (instance == this) instance = nullptr;
    }
};

struct WorldFixture : ::testing::Test {
    Journal j; // outlives the world, whose teardown still calls hooks
    World world;
    void frames(int n) {
        for (int i = 0; i < n; ++i)
            world.tick(kFrame);
    }
    // Attaches a probe that is ready when it wakes. The id is taken by value and moved in, and the
    // returned reference is good for as long as the component lives.
    Hooks& hooks(GameObject& o, std::string id) {
        // On an active object awake would otherwise run inside addComponent, while j is still
        // null. The scope holds it back until this function returns, when j and id are set.
        World::BuildScope build(world);
        auto& h = o.addComponent<Hooks>();
        h.j = &j;
        h.id = std::move(id);
        return h;
    }
};

// World lookup takes a bare name or a path from a root with a leading slash, and skips whatever is
// inactive in the hierarchy. Transform lookup takes a path relative to its own transform and
// ignores activation.
TEST_F(WorldFixture, FindSeesOnlyActiveObjectsWhileTransformFindSeesInactiveChildren) {
    auto& canvas = world.createObject("Canvas");
    auto& panel = world.createObject("Panel", &canvas.transform());
    auto& button = world.createObject("Button", &panel.transform());
    EXPECT_EQ(world.find("Button"), &button);
    EXPECT_EQ(world.find("/Canvas/Panel/Button"), &button);

    // Only the panel's own flag changes. The button keeps activeSelf true, yet it counts as
    // inactive because an ancestor is off.
    panel.setActive(false);
    EXPECT_FALSE(button.activeInHierarchy());
    EXPECT_TRUE(button.activeSelf());
    EXPECT_EQ(world.find("Button"), nullptr);
    EXPECT_EQ(world.find("/Canvas/Panel/Button"), nullptr);
    EXPECT_EQ(canvas.transform().find("Panel/Button"), &button.transform());
    EXPECT_EQ(canvas.transform().getChild(0), &panel.transform());
    EXPECT_EQ(canvas.transform().find("Missing"), nullptr);
}

// The walk goes down into a root's children before it moves to the next root, so the nested Twin
// under A wins over the root Twin although it lies deeper.
TEST_F(WorldFixture, FindReturnsTheFirstInHierarchyOrder) {
    auto& a = world.createObject("A");
    world.createObject("Twin", &a.transform());
    auto& second = world.createObject("Twin");
    EXPECT_EQ(world.find("Twin"), &a.transform().getChild(0)->gameObject());
    a.setActive(false);
    EXPECT_EQ(world.find("Twin"), &second);
}

// Lookups are remembered, so each change that can alter an answer is asked about again.
TEST_F(WorldFixture, FindAnswersAfreshAfterTheTreeNamesOrActivationChange) {
    // This miss is asked for on purpose: a remembered "nothing" must be dropped once an object of
    // that name is created.
    EXPECT_EQ(world.find("Pet"), nullptr);
    auto& first = world.createObject("Pet");
    EXPECT_EQ(world.find("Pet"), &first) << "made after a lookup that found nothing";
    auto& home = world.createObject("Home");
    auto& second = world.createObject("Pet", &home.transform());
    EXPECT_EQ(world.find("Pet"), &first);
    // Roots have a sibling order too. With Home in front of the root Pet, the walk meets Home's
    // child first.
    home.transform().setAsFirstSibling();
    EXPECT_EQ(world.find("Pet"), &second) << "its root moved first";
    EXPECT_EQ(world.find("/Home/Pet"), &second);
    home.setActive(false);
    EXPECT_EQ(world.find("Pet"), &first) << "its parent deactivated";
    EXPECT_EQ(world.find("/Home/Pet"), nullptr);
    // Leaving the inactive Home makes this Pet active again, since its own flag was never cleared.
    // It joins the end of the roots, so the older Pet still comes first.
    second.transform().setParent(nullptr);
    EXPECT_EQ(world.find("Pet"), &first) << "a root again, but last";
    first.setName("Dog");
    EXPECT_EQ(world.find("Pet"), &second) << "the first renamed";
    EXPECT_EQ(world.find("Dog"), &first);
    // The object leaves at the end of the tick, so the lookup is repeated only after one has run.
    world.destroy(second);
    world.tick(kFrame);
    EXPECT_EQ(world.find("Pet"), nullptr) << "destroyed";
}

TEST_F(WorldFixture, StartRunsOnceBeforeTheFirstUpdateAndOnEnableAtEveryActivation) {
    auto& o = world.createObject("o");
    hooks(o, "h");
    EXPECT_EQ(j.lines, (std::vector<std::string>{"h.awake", "h.onEnable"}));
    frames(2);
    // Off and on again between frames gives one onDisable and a second onEnable, but no second
    // start. The updates come to 2 + 1 = 3.
    o.setActive(false);
    o.setActive(true);
    frames(1);
    EXPECT_EQ(j.count("h.start"), 1);
    EXPECT_EQ(j.count("h.onEnable"), 2);
    EXPECT_EQ(j.count("h.onDisable"), 1);
    EXPECT_EQ(j.count("h.update"), 3);
    // A missing start would leave this iterator at the end of the list, and the comparison below
    // would then fail.
    auto start = std::find(j.lines.begin(), j.lines.end(), "h.start");
    auto firstUpdate = std::find(j.lines.begin(), j.lines.end(), "h.update");
    EXPECT_LT(start, firstUpdate);
}

TEST_F(WorldFixture, AComponentOnAnInactiveObjectWaitsForActivation) {
    auto& parent = world.createObject("parent");
    // The parent is switched off before the child exists, so the probe is never active, not even
    // briefly. That is why even awake is absent from the journal after a full frame.
    parent.setActive(false);
    auto& child = world.createObject("child", &parent.transform());
    hooks(child, "c");
    frames(1);
    EXPECT_TRUE(j.lines.empty());
    parent.setActive(true);
    frames(1);
    EXPECT_EQ(j.lines, (std::vector<std::string>{"c.awake", "c.onEnable", "c.start", "c.update"}));
}

TEST_F(WorldFixture, DestructionHappensAtTheEndOfTheFrame) {
    // Asks for the destruction from inside an update and looks the victim up straight afterwards,
    // which shows whether it survives the rest of the pass.
    struct Destroyer : Component {
        GameObject* target = nullptr;
        bool targetAliveAfterCall = false;
        void update() override {
            // The target is assigned after the component is attached and cleared after use, so the
            // destroy call is made once and other updates do nothing.
            if (!target) return;
            world().destroy(*target);
            targetAliveAfterCall = world().find("victim") != nullptr;
            target = nullptr;
        }
    };
    auto& victim = world.createObject("victim");
    hooks(victim, "v");
    world.createObject("victim-child", &victim.transform());
    // The plain reference to the victim is useless once the object is gone. This handle turns
    // false instead, so it can still be asked after the frame.
    Ref<GameObject> ref(&victim);
    auto& d = world.createObject("d").addComponent<Destroyer>();
    d.target = &victim;
    frames(1);
    EXPECT_TRUE(d.targetAliveAfterCall);
    EXPECT_FALSE(ref);
    EXPECT_EQ(world.find("victim"), nullptr);
    // The child was never destroyed by name: it goes with its parent.
    EXPECT_EQ(world.find("victim-child"), nullptr);
    EXPECT_EQ(j.count("v.onDisable"), 1);
    EXPECT_EQ(j.count("v.onDestroy"), 1);
    EXPECT_LT(std::find(j.lines.begin(), j.lines.end(), "v.onDisable"),
              std::find(j.lines.begin(), j.lines.end(), "v.onDestroy"));
}

TEST_F(WorldFixture, DelayedDestroyWaitsForItsTime) {
    auto& o = world.createObject("later");
    world.destroy(o, 0.5f);
    // Twenty ticks make 0.33 s, short of the 0.5 s delay. The fifteen below bring it to 35 ticks,
    // or 0.58 s, which is past it.
    frames(20);
    EXPECT_NE(world.find("later"), nullptr);
    frames(15);
    EXPECT_EQ(world.find("later"), nullptr);
}

TEST_F(WorldFixture, InstantiateNamesTheCopyAndDefersAwakeUntilTheBuildEnds) {
    struct Configured : Component {
        int value = 0;
        // Three outcomes can be told apart: -1 means awake never ran, 0 that it ran before the
        // builder set the value, and 7 that it waited for the build to end.
        int seenInAwake = -1;
        void awake() override { seenInAwake = value; }
    };
    // A prefab here is a function that builds the tree under the given parent and returns its
    // root. The root's name is the one that gets "(Clone)" added.
    Prefab prefab = [](World& w, Transform* parent) -> GameObject& {
        auto& root = w.createObject("CoinFly", parent);
        auto& c = root.addComponent<Configured>();
        c.value = 7; // set after addComponent, as a builder does
        w.createObject("Sparkle", &root.transform());
        return root;
    };
    auto& holder = world.createObject("Holder");
    GameObject& copy = world.instantiate(prefab, &holder.transform());
    EXPECT_EQ(copy.name(), "CoinFly(Clone)");
    EXPECT_EQ(copy.getComponent<Configured>()->seenInAwake, 7);
    EXPECT_EQ(copy.parent(), &holder);
    EXPECT_NE(copy.transform().find("Sparkle"), nullptr);
    EXPECT_TRUE(copy.activeInHierarchy());
}

// Both scenes build the same manager. The first copy survives the load of "home", so the copy made
// there finds the pointer taken and removes itself.
TEST_F(WorldFixture, DuplicatePersistentServiceDestroysItselfInAwake) {
    world.registerScene("boot",
                        [this](World& w) { w.createObject("GameManager").addComponent<Service>().j = &j; });
    world.registerScene("home",
                        [this](World& w) { w.createObject("GameManager").addComponent<Service>().j = &j; });
    world.loadScene("boot");
    frames(1);
    Service* first = Service::instance;
    ASSERT_NE(first, nullptr);
    // Drops the first copy's own start and update, so that the counts below cover only the time
    // after the second load is requested.
    j.lines.clear();

    world.loadScene("home");
    // Both updates come from the first copy, one in each frame. The second copy was destroyed in
    // awake and reaches neither start nor update, or the counts would be higher.
    frames(2);
    EXPECT_EQ(Service::instance, first);
    EXPECT_EQ(j.count("service.start"), 0);
    EXPECT_EQ(j.count("service.update"), 2);
    int managers = 0;
    // The comparison adds 1 or 0, so this counts the managers that are left. A total of 2 would
    // mean the duplicate is still there.
    world.forEachObject([&](GameObject& o) { managers += o.name() == "GameManager"; });
    EXPECT_EQ(managers, 1);
}

// Follows one object of each kind through two loads: scene-made, made at runtime, marked
// persistent, and parented to a persistent one. The signals are connected to a component on the
// keeper, so they last through both loads.
TEST_F(WorldFixture, SceneLoadReplacesEverythingButPersistentObjectsAndSignals) {
    world.registerScene("A", [](World& w) { w.createObject("a-root"); });
    world.registerScene("B", [](World& w) { w.createObject("b-root"); });
    auto& keeper = world.createObject("keeper");
    world.dontDestroyOnLoad(keeper);
    auto& listener = hooks(keeper, "keeper");
    std::vector<std::string> events;
    world.sceneLoaded.connect(listener, [&](const std::string& s) { events.push_back("loaded:" + s); });
    world.sceneUnloaded.connect(listener, [&](const std::string& s) { events.push_back("unloaded:" + s); });

    world.loadScene("A");
    frames(1);
    auto& stray = world.createObject("made-at-runtime"); // belongs to the active scene
    world.createObject("parented", &keeper.transform()); // lives with its persistent parent
    // Scenes can also be named by index, counted from 0 in the order of registration, so 1 is "B".
    world.loadScene(1);
    frames(1);
    EXPECT_EQ(world.activeSceneName(), "B");
    EXPECT_EQ(world.find("a-root"), nullptr);
    EXPECT_NE(world.find("b-root"), nullptr);
    EXPECT_NE(world.find("parented"), nullptr);
    EXPECT_EQ(world.find("made-at-runtime"), nullptr);
    (void)stray;
    // Loading A reports no unload because no scene was active before it. For B the old scene's
    // unload comes before the new one's load.
    EXPECT_EQ(events, (std::vector<std::string>{"loaded:A", "unloaded:A", "loaded:B"}));

    // An unknown name is refused at the call and leaves no load waiting for the next tick.
    world.loadScene("NoSuchScene");
    EXPECT_FALSE(world.sceneLoadPending());
}

TEST_F(WorldFixture, ListenersOfDestroyedOwnersAreNotCalled) {
    world.registerScene("A", [](World&) {});
    auto& o = world.createObject("short-lived");
    auto& h = hooks(o, "h");
    int calls = 0;
    // The connection belongs to the component h. The lambda itself stays valid to the end of the
    // test, so a count of 0 shows that destroying h cut the connection.
    world.sceneLoaded.connect(h, [&](const std::string&) { ++calls; });
    world.destroy(o);
    frames(1);
    world.loadScene("A");
    frames(1);
    EXPECT_EQ(calls, 0);
}

// The component on "b" was attached while active and switched off before the first call, so its
// empty list shows that these messages go by the state at the time they are sent.
TEST_F(WorldFixture, PauseAndQuitReachActiveComponents) {
    struct App : Component {
        std::vector<std::string> seen;
        void onApplicationPause(bool p) override { seen.push_back(p ? "pause" : "resume"); }
        void onApplicationQuit() override { seen.push_back("quit"); }
    };
    auto& a = world.createObject("a").addComponent<App>();
    auto& inactive = world.createObject("b");
    auto& b = inactive.addComponent<App>();
    inactive.setActive(false);
    world.setPaused(true);
    world.setPaused(false);
    world.quit();
    // The second request adds nothing: the expected list holds a single "quit" and a single pause
    // before it.
    world.quit();
    // A quit pauses first, as a phone's system does before it ends a game.
    EXPECT_EQ(a.seen, (std::vector<std::string>{"pause", "resume", "pause", "quit"}));
    EXPECT_TRUE(b.seen.empty());
    EXPECT_TRUE(world.quitRequested());

    // A second world is needed because the fixture's one has already quit. This one is paused when
    // it quits, so no further pause is sent.
    World paused;
    auto& c = paused.createObject("c").addComponent<App>();
    paused.setPaused(true);
    paused.quit();
    EXPECT_EQ(c.seen, (std::vector<std::string>{"pause", "quit"})) << "a paused game is not paused twice";
}

TEST_F(WorldFixture, TransformsComposeAndReparentingKeepsTheWorldPosition) {
    auto& parent = world.createObject("parent");
    parent.transform().setLocalPosition({10, 0, 0});
    parent.transform().setLocalRotationZ(90);
    parent.transform().setLocalScale({2, 2, 1});
    auto& child = world.createObject("child", &parent.transform());
    child.transform().setLocalPosition({1, 0, 0});
    // The child's (1, 0, 0) is scaled by 2 to (2, 0, 0), turned 90 degrees to (0, 2, 0) and moved
    // by the parent's (10, 0, 0), which gives (10, 2, 0).
    Vector3 p = child.transform().position();
    EXPECT_NEAR(p.x, 10, 1e-4);
    EXPECT_NEAR(p.y, 2, 1e-4);
    EXPECT_NEAR(child.transform().rotationZ(), 90, 1e-4);

    // By default the world placement is kept, so the local values take over what the parent gave:
    // the scale of 2 now belongs to the child itself.
    child.transform().setParent(nullptr);
    EXPECT_NEAR(child.transform().position().x, 10, 1e-4);
    EXPECT_NEAR(child.transform().position().y, 2, 1e-4);
    EXPECT_NEAR(child.transform().localScale().x, 2, 1e-4);

    // With false the local values are kept instead. The local position stays (10, 2, 0), while the
    // world position becomes (6, 20, 0) under the parent's scale, turn and offset.
    child.transform().setParent(&parent.transform(), false);
    EXPECT_EQ(child.transform().localPosition(), (Vector3{10, 2, 0}));
    EXPECT_EQ(child.transform().siblingIndex(), 0);
}

TEST_F(WorldFixture, ReparentingUnderAnInactiveParentDeactivates) {
    auto& hidden = world.createObject("hidden");
    hidden.setActive(false);
    auto& o = world.createObject("o");
    hooks(o, "o");
    // The move itself switches the object off, with no setActive call on it, and its hook runs
    // once before any frame has passed.
    o.transform().setParent(&hidden.transform());
    EXPECT_FALSE(o.activeInHierarchy());
    EXPECT_EQ(j.count("o.onDisable"), 1);
}

} // namespace

namespace {
// Runs one action in its first update: the passes' order rules are about what such actions do.
struct Actor : Hooks {
    std::function<void()> act;
    void update() override {
        Hooks::update();
        // The action is moved out of the field before it is called. It therefore runs once, and
        // the function being run stays alive even if the action sets a new one.
        if (auto f = std::exchange(act, nullptr)) f();
    }
};
} // namespace

// The update pass goes by creation order and judges each component when its turn comes. Whatever
// is enabled further on still joins the pass, while whatever was passed or has just been made
// waits for the next frame.
TEST_F(WorldFixture, UpdatesFollowCreationOrderWhatEverAPassEnablesOrMakes) {
    auto actor = [&](const std::string& id) -> Actor& {
        World::BuildScope build(world);
        auto& a = world.createObject(id).addComponent<Actor>();
        a.j = &j;
        a.id = id;
        return a;
    };
    Actor& a = actor("a");
    Actor& b = actor("b");
    Actor& c = actor("c");
    Actor& d = actor("d");
    // Thousands of sleeping objects around them change nothing.
    for (int i = 0; i < 3000; ++i) {
        // Each sleeper wakes when its probe is attached and is switched off before any frame, so
        // it never starts or updates. The clear below drops its awake, enable and disable entries.
        auto& sleeper = world.createObject("sleeper" + std::to_string(i));
        hooks(sleeper, "z");
        sleeper.setActive(false);
    }
    frames(1);
    // With b and d off, the recorded pass begins with only a and c. Their start entries from the
    // frame above and these onDisable entries are cleared as well.
    b.setEnabled(false);
    d.setEnabled(false);
    j.lines.clear();
    a.act = [&] {
        d.setEnabled(true); // later in creation order: updated in this pass
        actor("e");         // made during the pass: waits for the next one
    };
    c.act = [&] { b.setEnabled(true); }; // already passed: next frame
    frames(1);
    // The base update writes its line before the action runs, so a.update precedes d.onEnable. The
    // new e wakes at once when its build scope ends, but neither e nor b gets an update here,
    // while d gets its own after c.
    EXPECT_EQ(j.lines, (std::vector<std::string>{"a.update", "d.onEnable", "e.awake", "e.onEnable", "c.update",
                                                 "b.onEnable", "d.update"}));
    j.lines.clear();
    frames(1);
    // Starts are done before any update of the frame: e was created last, and still e.start leads
    // while e.update comes at the end.
    EXPECT_EQ(j.lines, (std::vector<std::string>{"e.start", "a.update", "b.update", "c.update", "d.update",
                                                 "e.update"}));
    EXPECT_EQ(j.count("z.update"), 0);
}
