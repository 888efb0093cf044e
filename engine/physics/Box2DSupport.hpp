#pragma once

// Only the physics bridge's own sources include this; the rest of the game never sees Box2D.

#include "engine/physics/BodyLink2D.hpp"
#include "engine/math/Math.hpp"
#include "engine/physics/PhysicsWorld2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"

#include <box2d/box2d.h>

#include <utility>
#include <vector>

namespace paw::engine {

inline b2Vec2 toB2(Vector2 v) {
    return {v.x, v.y};
}
inline Vector2 fromB2(b2Vec2 v) {
    return {v.x, v.y};
}

inline b2BodyType toB2(RigidbodyType2D type) {
    switch (type) {
    case RigidbodyType2D::Kinematic:
        return b2_kinematicBody;
    case RigidbodyType2D::Static:
        return b2_staticBody;
    case RigidbodyType2D::Dynamic:
        break;
    }
    return b2_dynamicBody;
}

inline Collider2D* colliderOf(b2Fixture* f) {
    return reinterpret_cast<Collider2D*>(f->GetUserData().pointer);
}
inline BodyLink2D* linkOf(b2Body* b) {
    return reinterpret_cast<BodyLink2D*>(b->GetUserData().pointer);
}
inline Joint2D* jointOf(b2Joint* j) {
    return reinterpret_cast<Joint2D*>(j->GetUserData().pointer);
}

// Box2D's world and its callbacks, which only queue: the world may not change inside them.
struct PhysicsWorld2D::Impl final : b2ContactListener, b2ContactFilter, b2DestructionListener {
    explicit Impl(PhysicsWorld2D& owner);

    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;
    void PreSolve(b2Contact* contact, const b2Manifold* oldManifold) override;
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;
    void SayGoodbye(b2Joint* joint) override;
    void SayGoodbye(b2Fixture* fixture) override;

    PhysicsWorld2D& owner;
    b2World world;
    b2Body* ground = nullptr;                            // the other end of joints without a connected body
    std::vector<std::pair<int, BodyLink2D*>> writeOrder; // reused each step
};

} // namespace paw::engine
