#pragma once

#include "engine/physics/BodyLink2D.hpp"
#include "engine/objects/Component.hpp"
#include "engine/math/Math.hpp"
#include "engine/physics/PhysicsMaterial2D.hpp"

#include <cstdint>
#include <vector>

class b2Fixture;

namespace paw::engine {

class PhysicsWorld2D;
class Rigidbody2D;

// One shape of a collider in its object's own space: a circle (one point and a radius), a convex
// polygon of at most 8 points, or an open polyline.
struct ColliderShape2D {
    enum class Kind { Circle, Polygon, Polyline };
    Kind kind = Kind::Polygon;
    std::vector<Vector2> points;
    float radius = 0;
};

// A shape in the physics world. It moves with the nearest Rigidbody2D on its object or above it;
// without one it is a static body of its own that follows its object when code moves it. While
// disabled or inactive it has no fixtures at all; they are made again when it comes back. The
// object's tag and layer are the collider's.
class Collider2D : public Component {
public:
    Collider2D();
    ~Collider2D() override;

    Vector2 offset() const { return offset_; }
    void setOffset(Vector2 offset);
    // A trigger (a Box2D sensor) reports overlaps and pushes nothing.
    bool isTrigger() const { return isTrigger_; }
    void setIsTrigger(bool on);
    // A belt: what touches it is carried along its surface at this speed, clockwise (over its top
    // to the right); negative runs it the other way. The collider itself does not move.
    float surfaceSpeed() const { return surfaceSpeed_; }
    void setSurfaceSpeed(float speed) { surfaceSpeed_ = speed; }
    const PhysicsMaterial2D& material() const { return material_; }
    void setMaterial(const PhysicsMaterial2D& material);
    // The body carrying this collider; null when it stands alone or is out of the world.
    Rigidbody2D* attachedRigidbody() const { return carrier_; }
    // Touching another solid collider after the last step (a trigger's overlaps do not count).
    bool isTouchingLayers() const;
    // Unique and increasing; contact order and picking ties go by it.
    uint64_t creationOrder() const { return serial_; }

    void onEnable() override;
    void onDisable() override;

protected:
    // The shapes in the object's own space, offset included.
    virtual std::vector<ColliderShape2D> shapes() const = 0;
    // A size or a point changed: the fixtures are made again before the next step or query.
    void shapeChanged();

private:
    friend class PhysicsWorld2D;

    Vector2 offset_;
    bool isTrigger_ = false;
    float surfaceSpeed_ = 0;
    PhysicsMaterial2D material_;
    std::vector<b2Fixture*> fixtures_;
    BodyLink2D ownBody_; // when no rigidbody carries it
    Rigidbody2D* carrier_ = nullptr;
    PhysicsWorld2D* physics_ = nullptr; // set once it joined, for the destructor
    uint64_t serial_;
    bool queued_ = false;
};

} // namespace paw::engine
