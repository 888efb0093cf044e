#pragma once

#include "engine/objects/GameObject.hpp"
#include "engine/objects/PointerEvent.hpp"
#include "engine/objects/Ref.hpp"
#include "engine/objects/RequiredReferences.hpp"
#include "engine/objects/Sequence.hpp"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace paw::engine {

class GameObject;
class Transform;
class World;
class Collider2D;
struct Collision2D;
class Joint2D;

// A behaviour attached to a game object. The world calls the hooks in its frame order; a
// component does all its work in them and in the operations that buttons and events call.
class Component {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component();

    GameObject& gameObject() const { return *gameObject_; }
    Transform& transform() const;
    World& world() const;
    const std::string& name() const;

    bool enabled() const { return enabled_; }
    void setEnabled(bool on);
    bool isActiveAndEnabled() const;

    template <class T> T* getComponent() const;
    template <class T> T* getComponentInChildren(bool includeInactive = false) const;

    const LifeToken& lifeToken() const { return life_; }

    // Hooks, in the engine's order.
    virtual void awake() {}
    virtual void onEnable() {}
    virtual void start() {}
    virtual void fixedUpdate() {}
    virtual void update() {}
    virtual void lateUpdate() {}
    virtual void onDisable() {}
    virtual void onDestroy() {}
    virtual void onApplicationPause(bool /*paused*/) {}
    virtual void onApplicationFocus(bool /*focused*/) {}
    virtual void onApplicationQuit() {}

    // Contacts, delivered after the physics step.
    virtual void onCollisionEnter2D(const Collision2D&) {}
    virtual void onCollisionStay2D(const Collision2D&) {}
    virtual void onCollisionExit2D(const Collision2D&) {}
    virtual void onTriggerEnter2D(Collider2D&) {}
    virtual void onTriggerStay2D(Collider2D&) {}
    virtual void onTriggerExit2D(Collider2D&) {}
    virtual void onJointBreak2D(Joint2D&) {}

    // Names each scene reference this component cannot work without (see RequiredReferences).
    virtual void requiredReferences(RequiredReferences&) const {}

    // Pointer on this object's collider; the release goes to the component that saw the press.
    virtual void onMouseDown() {}
    virtual void onMouseUp() {}

    // Pointer on a UI element of this object.
    virtual void onPointerDown(const PointerEvent&) {}
    virtual void onPointerUp(const PointerEvent&) {}
    virtual void onPointerClick(const PointerEvent&) {}
    virtual void onPointerCancel(const PointerEvent&) {}

    // Timers by name, in scaled time. They keep running while this component is disabled or its
    // object inactive, and end with the object.
    void invoke(std::string name, float delay, std::function<void()> fn);
    void invokeRepeating(std::string name, float delay, float period, std::function<void()> fn);
    void cancelInvoke(std::string_view name);
    void cancelInvoke();
    bool isInvoking(std::string_view name) const;
    bool isInvoking() const;

    // Step sequences; they stop when the object is deactivated or destroyed.
    SequenceHandle startSequence(Sequence sequence);
    void stopSequence(SequenceHandle handle);
    void stopAllSequences();

private:
    friend class GameObject;
    friend class World;

    // Once its object holds it, before any hook: the engine's own kinds join the world's lists here.
    virtual void attached() {}

    GameObject* gameObject_ = nullptr;
    LifeToken life_ = std::make_shared<const bool>(true);
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool wiringAtStart_ = false;  // made at run time by instantiate: its references are checked as it starts
    bool enabledCalled_ = false; // onEnable ran without a matching onDisable: in the world's live list
    size_t slot_ = 0;            // index in the world's list of every component
    uint64_t serial_ = 0;        // creation order, which the frame's passes follow
};

template <class T> T* Component::getComponent() const {
    return gameObject_->getComponent<T>();
}
template <class T> T* Component::getComponentInChildren(bool includeInactive) const {
    return gameObject_->getComponentInChildren<T>(includeInactive);
}
} // namespace paw::engine
