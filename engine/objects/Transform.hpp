/*
 * Stores an object's placement relative to its parent and its links in the hierarchy, and derives
 * world-space values from them on demand. The links are raw pointers that own nothing; World and
 * GameObject can edit them as friends, while other code goes through setParent, which keeps both
 * ends in step.
 */
#pragma once

#include "engine/objects/Component.hpp"
#include "engine/math/Math.hpp"

#include <string_view>
#include <vector>

namespace paw::engine {

// Position, rotation about z (degrees) and scale, relative to the parent. Objects are ordered by z.
class Transform : public Component {
public:
    // The world-space math calls this pair and not the field, so a subclass's own placement
    // carries through to its children.
    virtual Vector3 localPosition() const { return localPosition_; }
    virtual void setLocalPosition(Vector3 p) { localPosition_ = p; }
    float localRotationZ() const { return localRotationZ_; }
    void setLocalRotationZ(float degrees) { localRotationZ_ = degrees; }
    Vector3 localScale() const { return localScale_; }
    void setLocalScale(Vector3 s) { localScale_ = s; }

    Vector3 position() const;
    void setPosition(Vector3 world);
    float rotationZ() const;
    void setRotationZ(float degrees);
    Vector3 lossyScale() const;
    void translate(Vector3 delta) { setPosition(position() + delta); }

    Vector3 transformPoint(Vector3 local) const;
    Vector3 inverseTransformPoint(Vector3 world) const;

    Transform* parent() const { return parent_; }
    // With worldPositionStays false the local values are kept, so the object moves along with its
    // new parent.
    void setParent(Transform* parent, bool worldPositionStays = true);
    Transform& root();
    const std::vector<Transform*>& children() const { return children_; }
    size_t childCount() const { return children_.size(); }
    Transform* getChild(size_t index) const { return index < children_.size() ? children_[index] : nullptr; }
    // A direct child by name, or a path of names "A/B/C"; inactive children included.
    Transform* find(std::string_view path) const;
    // Also true when other is this transform itself.
    bool isChildOf(const Transform& other) const;

    int siblingIndex() const;
    void setSiblingIndex(int index);
    void setAsFirstSibling() { setSiblingIndex(0); }
    // setSiblingIndex takes a negative index as the end of the list.
    void setAsLastSibling() { setSiblingIndex(-1); }

private:
    friend class World;
    friend class GameObject;
    void removeChild(Transform* child);

    Vector3 localPosition_;
    float localRotationZ_ = 0;
    Vector3 localScale_ = Vector3::one();
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
};

} // namespace paw::engine
