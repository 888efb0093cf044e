/*
 * Converts between local and world space by walking the parent chain, and edits the tree that
 * chain forms. Each level scales a point, rotates it, then moves it; the inverse undoes this in
 * the opposite order, from the root down. World values are worked out on each call, so the local
 * setters have nothing to invalidate. Reparenting and reordering tell the world through
 * treeChanged.
 */
#include "engine/objects/Transform.hpp"

#include "engine/math/Mathf.hpp"
#include "engine/objects/World.hpp"

#include <algorithm>
#include <cmath>

namespace paw::engine {

namespace {
Vector3 rotateZ(Vector3 v, float degrees) {
    if (degrees == 0) return v;
    float r = degrees * Mathf::Deg2Rad;
    float c = std::cos(r), s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}
} // namespace

Vector3 Transform::transformPoint(Vector3 local) const {
    Vector3 s = localScale_;
    // With scale 2, rotation 90 and position (5, 0), the local point (1, 0) becomes (2, 0), then
    // (0, 2), then (5, 2).
    Vector3 p = rotateZ({local.x * s.x, local.y * s.y, local.z * s.z}, localRotationZ_) + localPosition();
    return parent_ ? parent_->transformPoint(p) : p;
}

Vector3 Transform::inverseTransformPoint(Vector3 world) const {
    Vector3 p = parent_ ? parent_->inverseTransformPoint(world) : world;
    p = rotateZ(p - localPosition(), -localRotationZ_);
    // An axis scaled to 0 has no inverse; it yields 0 instead of infinity.
    auto div = [](float a, float b) { return b == 0 ? 0.0f : a / b; };
    return {div(p.x, localScale_.x), div(p.y, localScale_.y), div(p.z, localScale_.z)};
}

Vector3 Transform::position() const {
    return parent_ ? parent_->transformPoint(localPosition()) : localPosition();
}

void Transform::setPosition(Vector3 world) {
    setLocalPosition(parent_ ? parent_->inverseTransformPoint(world) : world);
}

float Transform::rotationZ() const {
    return localRotationZ_ + (parent_ ? parent_->rotationZ() : 0.0f);
}

void Transform::setRotationZ(float degrees) {
    localRotationZ_ = degrees - (parent_ ? parent_->rotationZ() : 0.0f);
}

Vector3 Transform::lossyScale() const {
    Vector3 p = parent_ ? parent_->lossyScale() : Vector3::one();
    return {p.x * localScale_.x, p.y * localScale_.y, p.z * localScale_.z};
}

void Transform::setParent(Transform* parent, bool worldPositionStays) {
    World& w = world();
    parent = w.livingParent(parent, gameObject().name(), "setParent");
    // A move under itself or a descendant would close the parent chain into a loop, and the upward
    // walks would never end.
    if (parent == parent_ || parent == this || (parent && parent->isChildOf(*this))) return;
    // Read before the links change, as these values depend on the old parent.
    Vector3 worldPos = position();
    float worldRot = rotationZ();
    Vector3 worldScale = lossyScale();
    if (parent_)
        parent_->removeChild(this);
    else
        w.removeRoot(gameObject());
    parent_ = parent;
    if (parent_)
        parent_->children_.push_back(this);
    else
        w.addRoot(gameObject());
    w.treeChanged();
    if (worldPositionStays) {
        setPosition(worldPos);
        setRotationZ(worldRot);
        Vector3 ps = parent_ ? parent_->lossyScale() : Vector3::one();
        auto div = [](float a, float b) { return b == 0 ? 0.0f : a / b; };
        localScale_ = {div(worldScale.x, ps.x), div(worldScale.y, ps.y), div(worldScale.z, ps.z)};
    }
    gameObject().refreshActivation();
}

Transform& Transform::root() {
    Transform* t = this;
    while (t->parent_)
        t = t->parent_;
    return *t;
}

Transform* Transform::find(std::string_view path) const {
    const Transform* t = this;
    while (!path.empty() && t) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        // Empty parts are skipped, so "/A//B" finds the same child as "A/B".
        if (part.empty()) continue;
        const Transform* next = nullptr;
        // The first match in sibling order is taken, and a later part that fails does not send the
        // search back to a namesake.
        for (Transform* c : t->children_)
            if (c->gameObject().name() == part) {
                next = c;
                break;
            }
        t = next;
    }
    // A path without names never leaves this transform and counts as not found.
    return t == this ? nullptr : const_cast<Transform*>(t);
}

bool Transform::isChildOf(const Transform& other) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == &other) return true;
    return false;
}

int Transform::siblingIndex() const {
    const auto& list = parent_ ? parent_->children_ : world().rootTransforms();
    auto it = std::find(list.begin(), list.end(), this);
    return it == list.end() ? 0 : static_cast<int>(it - list.begin());
}

void Transform::setSiblingIndex(int index) {
    auto& list = parent_ ? parent_->children_ : world().rootTransforms();
    auto it = std::find(list.begin(), list.end(), this);
    if (it == list.end()) return;
    list.erase(it);
    // The index applies to the list without this transform: moving A of A, B, C to 1 gives B, A,
    // C. A negative or too large index means last.
    size_t at =
        index < 0 || static_cast<size_t>(index) > list.size() ? list.size() : static_cast<size_t>(index);
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(at), this);
    world().treeChanged();
}

void Transform::removeChild(Transform* child) {
    std::erase(children_, child);
}

} // namespace paw::engine
