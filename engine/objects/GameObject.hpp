/*
 * Declares the object that owns components and gives them a place in the world's hierarchy.
 * Components are kept in the order they were added, and the typed searches walk that list, going
 * up or down the tree through parent() and child(). Activation is held as an own flag and a
 * derived one, which the private refreshActivation keeps in step. World, Transform and Component
 * are friends because they share this private state.
 */
#pragma once

#include "engine/objects/Ref.hpp"

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace paw::engine {

// Only forward declared, so code that uses the component templates must include Component's header
// as well.
class Component;
class Transform;
class RectTransform;
class World;

class GameObject {
public:
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    ~GameObject();

    World& world() const { return *world_; }
    const std::string& name() const { return name_; }
    void setName(std::string name);
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }
    bool compareTag(std::string_view tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    void setLayer(int layer) { layer_ = layer; }

    Transform& transform() const { return *transform_; }
    // Hierarchy shortcuts (the transform holds the hierarchy).
    GameObject* parent() const;
    size_t childCount() const;
    GameObject& child(size_t index) const;
    // The UI rectangle, when this object was made as a UI object.
    RectTransform* rectTransform() const { return rectTransform_; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void setActive(bool on);
    // True from the moment destruction is pending, while the object is still in memory.
    bool isDestroyed() const { return destroyPending_; }
    bool persistent() const;

    // attach runs attached(), and on an active object outside a build the activation too, before
    // this returns. Values the hooks need must therefore go in as constructor arguments, not be
    // set on the result.
    template <class T, class... Args> T& addComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *c;
        attach(std::move(c));
        return ref;
    }
    // The first match in order of adding wins. The cast is dynamic, so T may be a base class or an
    // interface that does not derive from Component.
    template <class T> T* getComponent() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T> std::vector<T*> getComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return out;
    }
    // Searches this object, then its children depth first.
    template <class T> T* getComponentInChildren(bool includeInactive = false) const;
    template <class T> std::vector<T*> getComponentsInChildren(bool includeInactive = false) const;
    // Starts at this object, not its parent, and ignores whether the objects are active.
    template <class T> T* getComponentInParent() const;

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    const LifeToken& lifeToken() const { return life_; }

private:
    friend class World;
    friend class Transform;
    friend class Component;
    GameObject(World& world, std::string name, bool ui);

    void attach(std::unique_ptr<Component> c);
    void refreshActivation();

    World* world_;
    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    // Points into components_, which owns the transform.
    Transform* transform_ = nullptr;
    // The same transform when it is a UI one, which it is from the start or never: layout asks
    // for it up the parent chain many times a frame.
    RectTransform* rectTransform_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
    // Refs watch this token for expiry; its value is not read. Members are destroyed in reverse
    // order, so the token goes before components_, and a Ref to this object already reads null
    // while the components are being destroyed.
    LifeToken life_ = std::make_shared<const bool>(true);
    bool activeSelf_ = true;
    // Starts false, so the first refresh that finds the object active counts as a change and
    // activates its components.
    bool activeInHierarchy_ = false;
    bool building_ = false; // made inside a build: hooks wait until the build ends
    bool destroyPending_ = false;
    bool persistent_ = false; // meaningful on root objects
    uint64_t serial_ = 0;
    size_t hierarchyIndex_ = 0; // kept by the world
};

} // namespace paw::engine

namespace paw::engine {

template <class T> T* GameObject::getComponentInChildren(bool includeInactive) const {
    // An inactive object hides its whole subtree, since nothing below it can be active either.
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (auto* t = getComponent<T>()) return t;
    for (size_t i = 0; i < childCount(); ++i)
        if (auto* t = child(i).getComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
}

// The order is parent before children: a root with children A and B, where A has child C, gives
// root, A, C, B.
template <class T> std::vector<T*> GameObject::getComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    if (!includeInactive && !activeInHierarchy_) return out;
    for (T* t : getComponents<T>())
        out.push_back(t);
    for (size_t i = 0; i < childCount(); ++i)
        for (T* t : child(i).getComponentsInChildren<T>(includeInactive))
            out.push_back(t);
    return out;
}

template <class T> T* GameObject::getComponentInParent() const {
    for (const GameObject* o = this; o; o = o->parent())
        if (auto* c = o->getComponent<T>()) return c;
    return nullptr;
}

} // namespace paw::engine
