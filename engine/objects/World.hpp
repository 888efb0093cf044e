#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/ComponentList.hpp"
#include "engine/objects/GameObject.hpp"
#include "engine/objects/GameState.hpp"
#include "engine/objects/Input.hpp"
#include "engine/objects/MainThreadQueue.hpp"
#include "engine/objects/Sequence.hpp"
#include "engine/objects/Signal.hpp"
#include "engine/math/StringHash.hpp"
#include "engine/objects/TimerQueue.hpp"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace paw::engine {

class Camera;
class Canvas;
class Component;
class SpriteRenderer;
class Transform;
class EventSystem;
class PhysicsWorld2D;
class ParticleSystem;

using SceneBuilder = std::function<void(World&)>;
// A prefab builds a subtree under the given parent (null: a root) and returns its root.
using Prefab = std::function<GameObject&(World&, Transform*)>;

// Owns every object and runs the frame: physics steps, input, the main-thread queue, start and update,
// timers, sequences, late update, drawing, then the destruction of what was destroyed during the frame.
class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // The world that is running; the game's code reaches it from anywhere through this.
    static World& current();
    static bool exists();

    // Where the references left unset go (a built scene's, or an instantiated copy's as it starts),
    // one line each ("component on 'object': field is not set"). Without a receiver a debug build
    // stops at the first and an optimised one logs each once.
    void setUnwiredReport(std::function<void(const std::string&)> report) { unwiredReport_ = std::move(report); }

    // What this game keeps for itself (the hub's values, each subsystem's flags); gone with the world.
    GameState& state() { return state_; }

    void tick(float deltaSeconds);

    // Objects. A new object is a root of the active scene unless a parent is given.
    GameObject& createObject(std::string name, Transform* parent = nullptr);
    GameObject& createUIObject(std::string name, Transform* parent = nullptr);
    GameObject& instantiate(const Prefab& prefab, Transform* parent = nullptr);
    void destroy(GameObject& object, float delay = 0);
    void dontDestroyOnLoad(GameObject& object);
    // The first active object of that name in hierarchy order; "/A/B" is a path from a root.
    GameObject* find(std::string_view nameOrPath) const;
    std::vector<GameObject*> findAllWithTag(std::string_view tag) const;
    template <class T> T* findObjectOfType() const;
    // Every active one, in creation order.
    template <class T> std::vector<T*> findObjectsOfType() const;
    const std::vector<Transform*>& rootTransforms() const { return roots_; }
    std::vector<Transform*>& rootTransforms() { return roots_; }

    // Objects made and components added inside a build wait with their awake and onEnable until the
    // build ends, so a builder can set every field first, as a scene file would.
    class BuildScope {
    public:
        explicit BuildScope(World& w);
        ~BuildScope();
        BuildScope(const BuildScope&) = delete;
        BuildScope& operator=(const BuildScope&) = delete;

    private:
        World& world_;
    };

    // Scenes, registered in order (the order gives their index).
    void registerScene(std::string name, SceneBuilder builder);
    bool hasScene(std::string_view name) const;
    int sceneIndex(std::string_view name) const;
    const std::string& sceneName(int index) const;
    // Loads at the start of the next frame, replacing every object not marked persistent.
    void loadScene(std::string_view name);
    void loadScene(int index);
    const std::string& activeSceneName() const { return activeScene_; }
    bool sceneLoadPending() const { return !pendingScene_.empty(); }
    Signal<const std::string&> sceneLoaded;
    Signal<const std::string&> sceneUnloaded;

    // Application events, delivered to every component of active objects.
    void setPaused(bool paused);
    bool paused() const { return paused_; }
    void setFocused(bool focused);
    // The system is short of memory (the window's event, or a test).
    Signal<> lowMemory;
    // Lets the drawing backend drop the loaded pictures nothing shows.
    void unloadUnusedAssets() {
        if (assetUnloader_) assetUnloader_();
    }
    void quit();
    bool quitRequested() const { return quitRequested_; }

    Input& input() { return input_; }
    TimerQueue& timers() { return timers_; }
    // Drained once a frame after the input events (see MainThreadQueue).
    MainThreadQueue& mainThread() { return mainThread_; }
    EventSystem& eventSystem() { return *eventSystem_; }
    // The 2D physics, made on first use.
    PhysicsWorld2D& physics();

    // Backends hook in here: the physics bridge steps inside the fixed loop, the desktop draws.
    void setPhysicsStep(std::function<void(float)> step) { physicsStep_ = std::move(step); }
    void setRenderer(std::function<void(World&)> draw) { renderer_ = std::move(draw); }
    void setAssetUnloader(std::function<void()> unload) { assetUnloader_ = std::move(unload); }

    // Sequences, owned by a component.
    SequenceHandle startSequence(Component& owner, Sequence sequence);
    void stopSequence(SequenceHandle handle);
    void stopSequencesOf(const Component& owner);
    size_t runningSequences() const;

    // Every object, for tools and tests (hierarchy order).
    void forEachObject(const std::function<void(GameObject&)>& fn) const;
    // Where an object comes in hierarchy order, renumbered only after the tree has changed.
    size_t hierarchyOrder(const GameObject& object) const;

    // Cameras, sprites, canvases and particle systems, whatever their state, as they are added and freed.
    ComponentList<Camera> cameras;
    ComponentList<SpriteRenderer> spriteRenderers;
    ComponentList<Canvas> canvases;
    ComponentList<ParticleSystem> particleSystems;

private:
    friend class GameObject;
    friend class Transform;
    friend class Component;

    GameObject& makeObject(std::string name, Transform* parent, bool ui);
    // The parent a new or moved object may take: none (a root) when that parent is being destroyed.
    Transform* livingParent(Transform* parent, const std::string& name, std::string_view operation);
    void addRoot(GameObject& o);
    void removeRoot(GameObject& o);
    void registerComponent(Component& c);
    // Joins or leaves the live list as its onEnable runs or its onDisable does.
    void markLive(Component& c, bool live);
    static bool bySerial(const Component* c, uint64_t serial);
    void activate(Component& c);
    void deactivate(Component& c);
    void destroyNow(GameObject& o);
    void destroyAll(const std::vector<GameObject*>& roots);
    void flushDestroyed();
    void performSceneLoad();
    void runStarts();
    void stepSequences();
    void reapSequences();
    struct RunningSequence;
    void markStopped(RunningSequence& s);
    template <class F> void forEachActiveComponent(F&& fn);
    void endBuild();
    // The tree's shape, an object's name or activation changed: orders and found names are stale.
    void treeChanged();
    void lookupsChanged() { found_.clear(); }
    GameObject* search(std::string_view nameOrPath) const;
    // The required references the components made since `firstBuilt` left unset.
    void checkWiring(size_t firstBuilt);
    void checkWiring(Component& c);

    struct RunningSequence {
        uint64_t id;
        Component* owner;
        Sequence sequence;
        bool stopped = false;
        bool running = false;
    };

    GameState state_; // outlives the objects: their onDestroy may still read it
    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<Transform*> roots_;
    std::vector<Component*> components_; // creation order; null where destroyed
    // The enabled components of active objects, by creation order: the frame's passes walk only
    // these, so what is inactive costs nothing a frame.
    std::vector<Component*> live_;
    uint64_t liveEdits_ = 0;
    uint64_t nextComponentSerial_ = 1;
    std::vector<Ref<GameObject>> destroyQueue_;
    std::vector<Ref<GameObject>> buildQueue_;
    std::vector<Ref<Component>> buildComponents_; // added to existing objects during a build
    int buildDepth_ = 0;
    uint64_t nextSerial_ = 1;

    std::vector<std::pair<std::string, SceneBuilder>> scenes_;
    std::string activeScene_;
    std::string pendingScene_;

    std::vector<std::unique_ptr<RunningSequence>> sequences_;
    uint64_t nextSequenceId_ = 1;

    TimerQueue timers_;
    MainThreadQueue mainThread_;
    Input input_;
    std::unique_ptr<EventSystem> eventSystem_;
    std::function<void(float)> physicsStep_;
    std::unique_ptr<PhysicsWorld2D> physics_; // outlives the objects: the destructor clears them first
    std::function<void(World&)> renderer_;
    std::function<void()> assetUnloader_;
    std::function<void(const std::string&)> unwiredReport_;
    std::unordered_set<std::string> unwiredLogged_;
    double fixedAccumulator_ = 0;
    bool paused_ = false;
    bool quitRequested_ = false;
    int reapHeld_ = 0;
    bool sequencesEnded_ = false;  // some may wait to be reaped
    bool componentsFreed_ = false; // the update list has holes
    std::unordered_map<const Component*, std::vector<RunningSequence*>> sequencesOf_;
    mutable bool orderStale_ = true;
    // Names (and paths) looked up since the tree last changed, with what they found.
    mutable std::unordered_map<std::string, GameObject*, StringHash, std::equal_to<>> found_;
};

template <class T> T* World::findObjectOfType() const {
    for (Component* c : components_)
        if (c && c->gameObject().activeInHierarchy())
            if (auto* t = dynamic_cast<T*>(c)) return t;
    return nullptr;
}

template <class T> std::vector<T*> World::findObjectsOfType() const {
    std::vector<T*> out;
    for (Component* c : components_)
        if (c && c->gameObject().activeInHierarchy())
            if (auto* t = dynamic_cast<T*>(c)) out.push_back(t);
    return out;
}

} // namespace paw::engine
