/*
 * Builds an object around its transform, takes in components and works out whether the object is
 * active in its hierarchy. Questions about parent, children and root are answered by the
 * transform. Components come in through attach, and the world runs their activation. setActive
 * changes only the object's own flag; refreshActivation combines it with the parent, build and
 * destroy state and carries a change down the tree.
 */
#include "engine/objects/GameObject.hpp"

#include "engine/math/Check.hpp"
#include "engine/objects/Component.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/objects/Transform.hpp"
#include "engine/objects/World.hpp"

namespace paw::engine {

// The transform is always the first component. It bypasses attach, so no registerComponent or
// attached() call is made for it here.
GameObject::GameObject(World& world, std::string name, bool ui) : world_(&world), name_(std::move(name)) {
    std::unique_ptr<Transform> t;
    if (ui) {
        auto rect = std::make_unique<RectTransform>();
        rectTransform_ = rect.get();
        t = std::move(rect);
    } else {
        t = std::make_unique<Transform>();
    }
    t->gameObject_ = this;
    transform_ = t.get();
    components_.push_back(std::move(t));
}

// Defined here because destroying components_ needs the complete Component type, which the header
// only forward declares.
GameObject::~GameObject() = default;

void GameObject::setName(std::string name) {
    name_ = std::move(name);
    world_->lookupsChanged();
}

GameObject* GameObject::parent() const {
    return transform_->parent() ? &transform_->parent()->gameObject() : nullptr;
}
size_t GameObject::childCount() const {
    return transform_->childCount();
}
GameObject& GameObject::child(size_t index) const {
    Transform* t = transform_->getChild(index);
    PAW_DEBUG_CHECK(t, "GameObject.child: '" + name_ + "' has no child " + std::to_string(index) +
                           " (it has " + std::to_string(childCount()) + ")");
    return t->gameObject();
}

// Only the root's flag counts; one set on a child does not change the answer.
bool GameObject::persistent() const {
    return transform_->root().gameObject().persistent_;
}

void GameObject::attach(std::unique_ptr<Component> c) {
    Component& ref = *c;
    ref.gameObject_ = this;
    components_.push_back(std::move(c));
    world_->registerComponent(ref);
    // The back pointer, ownership and registration are in place by now, so the hook can already
    // find its object and sibling components.
    ref.attached();
    // During a build the component is only noted for later. Outside one it is activated at once on
    // an active object; on an inactive one it waits for refreshActivation.
    if (world_->buildDepth_ > 0)
        world_->buildComponents_.emplace_back(&ref);
    else if (activeInHierarchy_)
        world_->activate(ref);
}

void GameObject::setActive(bool on) {
    if (activeSelf_ == on) return;
    activeSelf_ = on;
    refreshActivation();
}

void GameObject::refreshActivation() {
    bool parentActive = !transform_->parent() || transform_->parent()->gameObject().activeInHierarchy_;
    bool now = activeSelf_ && parentActive && !building_ && !destroyPending_;
    // Children depend on this object only through activeInHierarchy_, so an unchanged value ends
    // the walk here.
    if (now == activeInHierarchy_) return;
    // Stored before any hook runs, because hooks and the children's own refresh read it.
    activeInHierarchy_ = now;
    world_->lookupsChanged();
    // Components first, then children. A hook may add, remove or re-parent things, so both walks go
    // over a snapshot: a child that leaves in its onDisable must not make the walk skip its sibling.
    std::vector<Ref<Component>> components;
    for (const auto& c : components_)
        components.emplace_back(c.get());
    for (const Ref<Component>& c : components) {
        if (activeInHierarchy_ != now) return; // a hook flipped us back; that call finished the job
        if (!c) continue;
        if (now)
            world_->activate(*c);
        else
            world_->deactivate(*c);
    }
    // Taken after the component hooks, so children they added are included. Each child recomputes
    // from its current parent, wherever a hook has moved it.
    std::vector<Ref<GameObject>> children;
    for (Transform* t : transform_->children())
        children.emplace_back(&t->gameObject());
    for (const Ref<GameObject>& child : children)
        if (child) child->refreshActivation();
}

} // namespace paw::engine
