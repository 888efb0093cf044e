/*
 * Owns the game's objects, keeps their components in creation order and drives them frame by frame
 * from tick. A frame advances the clock, performs a pending scene load, runs fixed steps, delivers
 * input, then runs starts, updates, timers, sequences, late updates and rendering. destroy only
 * queues an object, which flushDestroyed frees at the end of the frame; destroyNow and scene loads
 * free at once. Hooks may create, move or destroy objects while a list is walked, so the passes
 * rely on creation serials, weak references and delayed reaping to keep their place.
 */
#include "engine/objects/World.hpp"

#include "engine/math/Check.hpp"
#include "engine/objects/ActionScope.hpp"
#include "engine/objects/EventSystem.hpp"
#include "engine/objects/Time.hpp"
#include "engine/objects/Transform.hpp"
#include "engine/physics/PhysicsWorld2D.hpp"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cstdlib>
#include <cxxabi.h>
#include <typeinfo>
#include <unordered_set>
#include <utility>

namespace paw::engine {

namespace {
// The newest world made. A destructor clears it only if it still points to that world, so an old
// world ending late leaves its successor in place.
World* currentWorld = nullptr;

// Parents are listed before their children, which is also the order the destroy hooks follow.
void collectSubtree(GameObject& o, std::vector<GameObject*>& out) {
    out.push_back(&o);
    for (size_t i = 0; i < o.childCount(); ++i)
        collectSubtree(o.child(i), out);
}
// The class name of a component, as written in the code.
std::string typeName(const Component& c) {
    int status = 0;
    // __cxa_demangle returns memory from malloc, so it is released with free and not delete.
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(typeid(c).name(), nullptr, nullptr, &status),
                                                std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(typeid(c).name());
}
} // namespace

World::World() : eventSystem_(std::make_unique<EventSystem>(*this)) {
    if (currentWorld) spdlog::warn("World.World: a second world replaces the running one");
    currentWorld = this;
    // The state pointer and the clock are process-wide, so a new world takes over both and time
    // starts again from 0.
    GameState::running_ = &state_;
    Time::reset();
}

namespace {
// Names looked up by a busy scene stay far below this; built names that never repeat do not pile up.
constexpr size_t kRememberedLookups = 4096;
} // namespace

World::~World() {
    // Sequences go first, while the objects their frames may refer to still exist. The index by
    // owner holds raw pointers into the list, so it is emptied before it.
    sequencesOf_.clear();
    sequences_.clear();
    std::vector<GameObject*> roots;
    for (Transform* t : roots_)
        roots.push_back(&t->gameObject());
    destroyAll(roots);
    // Cleared after the objects, since their destroy hooks may still use the state.
    state_.clear();
    if (currentWorld == this) {
        currentWorld = nullptr;
        GameState::running_ = nullptr;
    }
}

World& World::current() {
    PAW_DEBUG_CHECK(currentWorld, "World.current: no world is running");
    return *currentWorld;
}
bool World::exists() {
    return currentWorld != nullptr;
}

GameState& GameState::detached() {
    // Code run with no game (a tool, a test of one class) works on a state of its own.
    static GameState detached;
    static bool logged = false;
    if (!logged) spdlog::warn("World.currentGameState: no world is running; the state is not any game's");
    logged = true;
    return detached;
}

PhysicsWorld2D& World::physics() {
    if (!physics_) physics_ = std::make_unique<PhysicsWorld2D>(*this);
    return *physics_;
}

// ---- objects ----

Transform* World::livingParent(Transform* parent, const std::string& name, std::string_view operation) {
    // Anything placed under a dying parent would be gathered into its subtree and freed with it,
    // so such a parent is swapped for none.
    if (!parent || !parent->gameObject().destroyPending_) return parent;
    spdlog::error("World.{}: '{}' cannot go under '{}', which is being destroyed; it becomes a root",
                  operation, name, parent->gameObject().name());
    return nullptr;
}

GameObject& World::makeObject(std::string name, Transform* parent, bool ui) {
    parent = livingParent(parent, name, "createObject");
    auto owned = std::unique_ptr<GameObject>(new GameObject(*this, std::move(name), ui));
    GameObject& o = *owned;
    o.serial_ = nextSerial_++;
    objects_.push_back(std::move(owned));
    // During a build the object is flagged and queued; endBuild clears the flag and refreshes its
    // activation once the outermost build closes.
    if (buildDepth_ > 0) {
        o.building_ = true;
        buildQueue_.emplace_back(&o);
    }
    if (parent) {
        o.transform_->parent_ = parent;
        parent->children_.push_back(o.transform_);
    } else {
        addRoot(o);
    }
    treeChanged();
    // Comes after the object is listed and linked, so whatever the refresh triggers finds it in
    // the tree.
    o.refreshActivation();
    return o;
}

GameObject& World::createObject(std::string name, Transform* parent) {
    return makeObject(std::move(name), parent, false);
}
GameObject& World::createUIObject(std::string name, Transform* parent) {
    return makeObject(std::move(name), parent, true);
}

GameObject& World::instantiate(const Prefab& prefab, Transform* parent) {
    // The scope closes after the rename below, so in an outermost call the hooks run by endBuild
    // already see "Coin(Clone)" and not "Coin".
    BuildScope scope(*this);
    const uint64_t firstMade = nextComponentSerial_;
    GameObject& root = prefab(*this, parent);
    // The caller may still set the copy's fields, so its references are checked as it starts.
    for (auto it = components_.rbegin(); it != components_.rend(); ++it) {
        // An empty entry is a component freed since the last compaction. Serials grow along the
        // list, so the walk back can stop at the first one older than this call.
        if (!*it) continue;
        if ((*it)->serial_ < firstMade) break;
        (*it)->wiringAtStart_ = true;
    }
    // makeObject drops a parent that is being destroyed, so the root is then expected to have
    // none.
    [[maybe_unused]] Transform* expected = parent && !parent->gameObject().destroyPending_ ? parent : nullptr;
    PAW_DEBUG_CHECK(root.transform().parent() == expected, "World.instantiate: the prefab's root '" +
                                                               root.name() +
                                                               "' is not under the parent it was given");
    root.setName(root.name() + "(Clone)");
    return root;
}

void World::addRoot(GameObject& o) {
    roots_.push_back(o.transform_);
}
void World::removeRoot(GameObject& o) {
    std::erase(roots_, o.transform_);
}

void World::registerComponent(Component& c) {
    // The slot lets destroyAll find this entry without a search. The serial stays fixed for life
    // and keeps components_ sorted by creation.
    c.slot_ = components_.size();
    c.serial_ = nextComponentSerial_++;
    components_.push_back(&c);
}

bool World::bySerial(const Component* c, uint64_t serial) { return c->serial_ < serial; }

// Keeps live_ equal to the registered components whose enabledCalled_ is set, sorted by serial.
// liveEdits_ counts the changes, so that a running forEachActiveComponent knows its index may be
// off.
void World::markLive(Component& c, bool live) {
    if (c.enabledCalled_ == live) return;
    c.enabledCalled_ = live;
    if (c.serial_ == 0) return; // a transform, which takes no part in the passes
    // Serials are unique, so this is both the place to insert and the only place to look: serial 5
    // goes between 3 and 8.
    auto at = std::lower_bound(live_.begin(), live_.end(), c.serial_, bySerial);
    if (live)
        live_.insert(at, &c);
    else if (at != live_.end() && *at == &c)
        live_.erase(at);
    ++liveEdits_;
}

// awake runs once, even for a disabled component, while onEnable runs each time it becomes live.
// Both flags are set before their hook, so a hook that leads back here does not run twice. The
// second test follows awake because awake may disable the component or its object.
void World::activate(Component& c) {
    if (!c.awoken_) {
        c.awoken_ = true;
        c.awake();
    }
    if (c.enabled_ && !c.enabledCalled_ && c.gameObject().activeInHierarchy()) {
        markLive(c, true);
        c.onEnable();
    }
}

void World::deactivate(Component& c) {
    if (c.enabledCalled_) {
        markLive(c, false);
        c.onDisable();
    }
    // Done even for a component that was not enabled, as startSequence asks only that the object
    // is active.
    stopSequencesOf(c);
}

void World::destroy(GameObject& object, float delay) {
    if (delay > 0) {
        // The delay counts in scaled game time. The timer has no owning component, so cancelling a
        // component's timers leaves it alone; if the object is gone by then, the empty Ref makes
        // the call do nothing.
        timers_.schedule(nullptr, "destroy", delay, -1, [this, target = Ref<GameObject>(&object)] {
            if (target) destroy(*target);
        });
        return;
    }
    // Repeated calls queue the object once.
    if (object.destroyPending_) return;
    object.destroyPending_ = true;
    destroyQueue_.emplace_back(&object);
}

void World::dontDestroyOnLoad(GameObject& object) {
    // The mark goes on the root because performSceneLoad looks at roots alone; the whole tree
    // above and below the object survives with it.
    object.transform().root().gameObject().persistent_ = true;
}

void World::destroyNow(GameObject& o) {
    destroyAll({&o});
}

void World::destroyAll(const std::vector<GameObject*>& roots) {
    // The hooks may create, move and destroy objects, so the subtrees are gathered again after each
    // round of hooks until nothing new joins them; each member then leaves the hierarchy before it
    // is freed, wherever a hook put it.
    std::vector<GameObject*> all;
    std::unordered_set<GameObject*> doomed;
    treeChanged();
    // Stopping sequences below only marks them; with reaping held, none of their frames is freed
    // in the middle of the hooks.
    ++reapHeld_;
    for (;;) {
        std::vector<GameObject*> found;
        for (GameObject* r : roots)
            collectSubtree(*r, found);
        std::vector<GameObject*> fresh;
        for (GameObject* o : found)
            if (doomed.insert(o).second) fresh.push_back(o);
        if (fresh.empty()) break;
        // The whole round is marked before its first hook runs, so a hook sees each object of the
        // round as inactive and pending, whatever its place in the order.
        for (GameObject* o : fresh) {
            o->destroyPending_ = true;
            o->activeInHierarchy_ = false;
        }
        // All of the round's onDisable calls come before its first onDestroy. The loops go by
        // index because a hook may add a component and grow the vector.
        for (GameObject* o : fresh)
            for (size_t i = 0; i < o->components_.size(); ++i)
                deactivate(*o->components_[i]);
        // A component that never had awake gets no onDestroy either.
        for (GameObject* o : fresh)
            for (size_t i = 0; i < o->components_.size(); ++i)
                if (o->components_[i]->awoken_) o->components_[i]->onDestroy();
        all.insert(all.end(), fresh.begin(), fresh.end());
    }
    for (GameObject* o : all) {
        for (auto& c : o->components_) {
            markLive(*c, false); // nothing freed may stay in the live list
            timers_.cancelAll(c.get());
            stopSequencesOf(*c);
            if (c.get() != o->transform_ && c->slot_ < components_.size() &&
                components_[c->slot_] == c.get()) {
                // The entry is emptied and not removed, so the slots of the other components stay
                // right until flushDestroyed compacts the list.
                components_[c->slot_] = nullptr;
                componentsFreed_ = true;
            }
            // Expires the weak references to the component before its memory goes, so that holders
            // such as Signal slots see it as dead.
            c->life_.reset();
        }
        o->life_.reset();
    }
    // Links between two doomed objects can stay, as both ends are freed. Only those from the root
    // list or a surviving parent must be cut.
    for (GameObject* o : all) {
        if (Transform* p = o->transform_->parent_; !p)
            removeRoot(*o);
        else if (!doomed.contains(&p->gameObject()))
            p->removeChild(o->transform_);
    }
    // Unless an outer pass still holds reaping, ended sequences are freed here, before the
    // objects, since locals in their frames may refer to them.
    --reapHeld_;
    reapSequences();
    std::erase_if(objects_, [&](const std::unique_ptr<GameObject>& p) { return doomed.contains(p.get()); });
    treeChanged(); // the hooks may have found or made objects since
}

void World::flushDestroyed() {
    // Hooks may queue more objects, so rounds go on until the queue stays empty. Swapping gives
    // each round a batch that no hook can grow.
    while (!destroyQueue_.empty()) {
        std::vector<Ref<GameObject>> batch;
        batch.swap(destroyQueue_);
        std::vector<GameObject*> roots;
        for (auto& r : batch) {
            GameObject* o = r.get();
            // The object may have been freed since it was queued, by a scene load for example.
            if (!o) continue;
            // A child whose ancestor goes too is handled with that ancestor.
            bool ancestorDoomed = false;
            for (GameObject* p = o->parent(); p; p = p->parent())
                if (p->destroyPending_) ancestorDoomed = true;
            if (!ancestorDoomed) roots.push_back(o);
        }
        destroyAll(roots);
    }
    // Closes the gaps left by destroyAll and renumbers the slots: from A, empty, C the list
    // becomes A, C, and the slot of C goes from 2 to 1.
    if (std::exchange(componentsFreed_, false)) {
        std::erase(components_, nullptr);
        for (size_t i = 0; i < components_.size(); ++i)
            components_[i]->slot_ = i;
    }
}

GameObject* World::find(std::string_view nameOrPath) const {
    // Misses are remembered as well as hits, so a change of the tree, a name or an active state
    // has to drop the remembered answers.
    if (auto it = found_.find(nameOrPath); it != found_.end()) return it->second;
    GameObject* result = search(nameOrPath);
    if (found_.size() >= kRememberedLookups) found_.clear();
    found_.emplace(nameOrPath, result);
    return result;
}

GameObject* World::search(std::string_view nameOrPath) const {
    // A slash anchors the search at the roots: "/Hud" matches only a root, while "Hud" matches an
    // object at any depth. Roots that share a name are tried in turn, and the object found must be
    // active.
    if (nameOrPath.find('/') != std::string_view::npos) {
        std::string_view path = nameOrPath;
        while (!path.empty() && path.front() == '/')
            path.remove_prefix(1);
        size_t slash = path.find('/');
        std::string_view rootName = path.substr(0, slash);
        std::string_view rest = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        for (Transform* r : roots_) {
            if (r->gameObject().name() != rootName) continue;
            Transform* t = rest.empty() ? r : r->find(rest);
            if (t && t->gameObject().activeInHierarchy()) return &t->gameObject();
        }
        return nullptr;
    }
    GameObject* found = nullptr;
    std::function<void(Transform*)> visit = [&](Transform* t) {
        // An inactive object hides its whole subtree. The walk is depth first, so the first match
        // in hierarchy order wins.
        if (found || !t->gameObject().activeInHierarchy()) return;
        if (t->gameObject().name() == nameOrPath) {
            found = &t->gameObject();
            return;
        }
        for (Transform* c : t->children())
            visit(c);
    };
    for (Transform* r : roots_)
        visit(r);
    return found;
}

std::vector<GameObject*> World::findAllWithTag(std::string_view tag) const {
    std::vector<GameObject*> out;
    forEachObject([&](GameObject& o) {
        if (o.activeInHierarchy() && o.compareTag(tag)) out.push_back(&o);
    });
    return out;
}

void World::forEachObject(const std::function<void(GameObject&)>& fn) const {
    std::function<void(Transform*)> visit = [&](Transform* t) {
        fn(t->gameObject());
        for (Transform* c : t->children())
            visit(c);
    };
    // Roots are copied so that fn may change the root list; child lists are walked in place, so fn
    // must not add, move or free children.
    auto roots = roots_;
    for (Transform* r : roots)
        visit(r);
}

size_t World::hierarchyOrder(const GameObject& object) const {
    // One walk numbers the whole tree, and later calls just read the index until treeChanged.
    // Pushing in reverse makes the first sibling pop first: a root A with child B, followed by
    // root C, gives A 0, B 1, C 2.
    if (orderStale_) {
        size_t next = 0;
        std::vector<Transform*> pending(roots_.rbegin(), roots_.rend());
        while (!pending.empty()) {
            Transform* t = pending.back();
            pending.pop_back();
            t->gameObject().hierarchyIndex_ = next++;
            pending.insert(pending.end(), t->children().rbegin(), t->children().rend());
        }
        orderStale_ = false;
    }
    return object.hierarchyIndex_;
}

void World::treeChanged() {
    orderStale_ = true;
    lookupsChanged();
}

// ---- builds ----

World::BuildScope::BuildScope(World& w) : world_(w) {
    ++world_.buildDepth_;
}
World::BuildScope::~BuildScope() {
    // Builds nest, as when a scene builder instantiates prefabs; only the outermost one ends the
    // build.
    if (--world_.buildDepth_ == 0) world_.endBuild();
}

void World::endBuild() {
    // Swapped out because the hooks below may open builds of their own, which fill the queue
    // again. Refs are used since a hook may also free an object still waiting here.
    std::vector<Ref<GameObject>> built;
    built.swap(buildQueue_);
    // Every flag drops before the first activation, so a hook finds the rest of the build finished
    // too.
    for (auto& r : built)
        if (r) r->building_ = false;
    for (auto& r : built)
        if (r) r->refreshActivation();
    std::vector<Ref<Component>> added;
    added.swap(buildComponents_);
    // activate skips what has already run, so a component reached by the refresh above gets no
    // second awake.
    for (auto& c : added)
        if (c && c->gameObject().activeInHierarchy()) activate(*c);
}

// ---- scenes ----

void World::registerScene(std::string name, SceneBuilder builder) {
    for (auto& [n, b] : scenes_)
        if (n == name) {
            // The scene keeps its index, which callers may load it by.
            b = std::move(builder);
            return;
        }
    scenes_.emplace_back(std::move(name), std::move(builder));
}

bool World::hasScene(std::string_view name) const {
    return sceneIndex(name) >= 0;
}

int World::sceneIndex(std::string_view name) const {
    for (size_t i = 0; i < scenes_.size(); ++i)
        if (scenes_[i].first == name) return static_cast<int>(i);
    return -1;
}

const std::string& World::sceneName(int index) const {
    static const std::string none;
    return index >= 0 && static_cast<size_t>(index) < scenes_.size()
               ? scenes_[static_cast<size_t>(index)].first
               : none;
}

void World::loadScene(std::string_view name) {
    if (!hasScene(name)) {
        spdlog::error("World.loadScene: no scene named '{}'", name);
        return;
    }
    // Only a note: tick performs the load at the start of a frame, so the caller's object is not
    // freed while its code runs. Of several calls before then, the last wins.
    pendingScene_ = std::string(name);
}

void World::loadScene(int index) {
    if (sceneName(index).empty()) {
        spdlog::error("World.loadScene: no scene with index {}", index);
        return;
    }
    pendingScene_ = sceneName(index);
}

void World::performSceneLoad() {
    std::string name;
    // Empties the request before any hook runs, so a loadScene called during this load is kept for
    // the next tick.
    name.swap(pendingScene_);
    std::vector<GameObject*> doomed;
    for (Transform* r : roots_)
        if (!r->gameObject().persistent_) doomed.push_back(&r->gameObject());
    destroyAll(doomed);
    std::string old = activeScene_;
    activeScene_ = name;
    // Listeners run when the old objects are gone and activeScene_ already has the new name. The
    // first load has no old scene to report.
    if (!old.empty()) sceneUnloaded.emit(old);
    // Freed entries are emptied and not removed, so this index still marks the start of the new
    // scene's components after the build.
    const size_t firstBuilt = components_.size();
    {
        BuildScope scope(*this);
        scenes_[static_cast<size_t>(sceneIndex(name))].second(*this);
    }
    // Runs after the build has closed, so references set in awake count as wired.
    checkWiring(firstBuilt);
    sceneLoaded.emit(activeScene_);
}

void World::checkWiring(size_t firstBuilt) {
    for (size_t i = firstBuilt; i < components_.size(); ++i)
        if (components_[i]) checkWiring(*components_[i]);
}

void World::checkWiring(Component& c) {
    // Spares a component checked here a second check when it starts.
    c.wiringAtStart_ = false;
    RequiredReferences needs;
    c.requiredReferences(needs);
    for (std::string_view field : needs.missing()) {
        std::string what = fmt::format("{} on '{}': {} is not set", typeName(c), c.gameObject().name(), field);
        if (unwiredReport_) {
            unwiredReport_(what);
            continue;
        }
        PAW_DEBUG_CHECK(false, "World.checkWiring: " + what);
        // The same message is logged once per world, however many copies of a prefab lack the
        // field.
        if (unwiredLogged_.insert(what).second) spdlog::error("World.checkWiring: {}", what);
    }
}

// ---- application ----

template <class F> void World::forEachActiveComponent(F&& fn) {
    // As a walk over every component would: those made during the pass wait for the next one, one
    // enabled during it is reached if it comes later in creation order. The hooks may change the
    // list, so after a change the walk finds its place again by creation order.
    const uint64_t end = nextComponentSerial_;
    uint64_t edits = liveEdits_;
    for (size_t i = 0; i < live_.size();) {
        Component* c = live_[i];
        // Read before the call, as the hook may free the component.
        const uint64_t serial = c->serial_;
        if (serial >= end) break;
        if (c->isActiveAndEnabled() && !c->gameObject().destroyPending_) fn(*c);
        if (edits == liveEdits_) {
            ++i;
            continue;
        }
        edits = liveEdits_;
        // If serial 5 leaves a list of 3, 5, 8 during its own call, the search for 6 lands on 8,
        // so nothing is skipped or called twice.
        i = static_cast<size_t>(std::lower_bound(live_.begin(), live_.end(), serial + 1, bySerial) - live_.begin());
    }
}

void World::setPaused(bool paused) {
    paused_ = paused;
    // One scope: what the components save on the way to the background lands in one commit.
    ActionScope action;
    forEachActiveComponent([&](Component& c) { c.onApplicationPause(paused); });
}

void World::setFocused(bool focused) {
    forEachActiveComponent([&](Component& c) { c.onApplicationFocus(focused); });
}

void World::quit() {
    if (quitRequested_) return;
    quitRequested_ = true;
    // A phone's system always pauses a game before it ends it, and the game saves there; a desktop
    // quit (the window closed, a stop signal, the script's end) goes the same way.
    if (!paused_) setPaused(true);
    ActionScope action;
    forEachActiveComponent([](Component& c) { c.onApplicationQuit(); });
}

// ---- sequences ----

SequenceHandle World::startSequence(Component& owner, Sequence sequence) {
    if (!owner.gameObject().activeInHierarchy() || owner.gameObject().destroyPending_) {
        spdlog::error("World.startSequence: '{}' is inactive; the sequence does not start", owner.name());
        return {};
    }
    if (!sequence.valid()) return {};
    auto entry =
        std::make_unique<RunningSequence>(RunningSequence{nextSequenceId_++, &owner, std::move(sequence)});
    RunningSequence* e = entry.get();
    sequences_.push_back(std::move(entry));
    sequencesOf_[&owner].push_back(e);
    // The first steps may stop this sequence or destroy its owner; the flag keeps reapSequences
    // from freeing a coroutine that is still executing. The entry is on the heap, so e holds even
    // if the list grows.
    e->running = true;
    {
        ActionScope action; // its first step
        e->sequence.begin();
    }
    e->running = false;
    // Taken before reaping, which frees the entry of a sequence that has already finished.
    SequenceHandle handle{e->id};
    if (e->sequence.done()) markStopped(*e);
    reapSequences();
    return handle;
}

void World::markStopped(RunningSequence& s) {
    s.stopped = true;
    sequencesEnded_ = true;
}

void World::stopSequence(SequenceHandle handle) {
    for (auto& s : sequences_)
        if (s->id == handle.id) markStopped(*s);
    reapSequences();
}

void World::stopSequencesOf(const Component& owner) {
    auto it = sequencesOf_.find(&owner);
    if (it == sequencesOf_.end()) return;
    // Marking erases nothing, so this list stays intact during the loop; the reaping after it may
    // remove the owner's entry.
    for (RunningSequence* s : it->second)
        markStopped(*s);
    reapSequences();
}

void World::reapSequences() {
    // The sequence pass and a destruction reap once when they end.
    if (reapHeld_ > 0 || !sequencesEnded_) return;
    sequencesEnded_ = false;
    std::vector<std::unique_ptr<RunningSequence>> ended;
    for (auto& s : sequences_) {
        if (!s->stopped) continue;
        if (s->running) {
            // Keeps the request alive, so that the next reaping looks at this sequence again.
            sequencesEnded_ = true; // reaped once it returns
            continue;
        }
        auto owned = sequencesOf_.find(s->owner);
        std::erase(owned->second, s.get());
        if (owned->second.empty()) sequencesOf_.erase(owned);
        ended.push_back(std::move(s));
    }
    std::erase(sequences_, nullptr);
    // Frames die after the list is consistent: their locals may start or stop other sequences.
    ended.clear();
}

size_t World::runningSequences() const {
    return sequences_.size();
}

void World::stepSequences() {
    // Held reaping keeps the indices steady while steps stop sequences. The count is taken once,
    // so a sequence started in this pass takes its next step in the next frame.
    ++reapHeld_;
    for (size_t i = 0, n = sequences_.size(); i < n; ++i) {
        RunningSequence* e = sequences_[i].get();
        if (e->stopped) continue;
        e->running = true;
        {
            ActionScope action;
            e->sequence.step();
        }
        e->running = false;
        if (e->sequence.done()) markStopped(*e);
    }
    --reapHeld_;
    reapSequences();
}

// ---- frame ----

void World::runStarts() {
    forEachActiveComponent([this](Component& c) {
        // Set before start runs, so each component starts once. One created by a start waits for
        // the next frame, as the walk ends at the serials known when it began.
        if (c.started_) return;
        c.started_ = true;
        if (c.wiringAtStart_) checkWiring(c);
        ActionScope action;
        c.start();
    });
}

void World::tick(float deltaSeconds) {
    // A negative step counts as 0, so the clock never runs backwards.
    if (deltaSeconds < 0) deltaSeconds = 0;
    ++Time::frameCount_;
    Time::unscaledDeltaTime_ = deltaSeconds;
    Time::unscaledTime_ += deltaSeconds;
    Time::deltaTime_ = deltaSeconds * Time::timeScale_;
    Time::time_ += Time::deltaTime_;

    if (!pendingScene_.empty()) {
        // What the new scene's objects save as they wake is one commit.
        ActionScope load;
        performSceneLoad();
    }

    // A stalled frame runs at most a third of a second of physics rather than spiralling.
    fixedAccumulator_ = std::min(fixedAccumulator_ + Time::deltaTime_, 0.34);
    const float step = Time::fixedDeltaTime_;
    // What is less than a step carries over: with steps of 0.02, a frame of 0.05 runs two and
    // leaves about 0.01. At time scale 0 nothing is added, so physics stands still.
    while (fixedAccumulator_ >= step) {
        fixedAccumulator_ -= step;
        forEachActiveComponent([](Component& c) {
            // Starts come later in the frame, so a new component gets its first fixedUpdate in a
            // frame after its start.
            if (!c.started_) return;
            ActionScope action;
            c.fixedUpdate();
        });
        if (physicsStep_) physicsStep_(step);
    }

    // Input goes out before the starts and updates, so an object that a handler creates can start
    // and update in this same frame.
    for (const InputEvent& e : input_.beginFrame()) {
        ActionScope action;
        eventSystem_->dispatch(e);
    }
    mainThread_.drain();

    runStarts();
    // Some presses are read in update: each update is an action of its own.
    forEachActiveComponent([](Component& c) {
        if (!c.started_) return;
        ActionScope action;
        c.update();
    });
    timers_.run();
    stepSequences();
    forEachActiveComponent([](Component& c) {
        if (!c.started_) return;
        ActionScope action;
        c.lateUpdate();
    });
    if (renderer_) renderer_(*this);
    // Comes last, so an object queued during the frame stays in memory through the hooks and
    // rendering, although the component passes skip it once it is marked.
    flushDestroyed();
}

} // namespace paw::engine
