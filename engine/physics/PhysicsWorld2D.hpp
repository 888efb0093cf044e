#pragma once

#include "engine/math/Math.hpp"
#include "engine/physics/PhysicsContacts2D.hpp"
#include "engine/physics/RaycastHit2D.hpp"
#include "engine/objects/Ref.hpp"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <utility>
#include <vector>

namespace paw::engine {

class Collider2D;
class GameObject;
class Joint2D;
class Rigidbody2D;
class World;

// The 2D physics of one World, over Box2D; the world makes it on first use (World::physics()).
// Degrees here, radians inside. Bodies, fixtures and joints that components ask for are made just
// before the next step or query. Box2D may not be changed inside its callbacks, so contacts are
// queued during a step and delivered after it. While it exists, presses on the world go to the
// topmost collider under the pointer (triggers too), and to sprites where there is none.
class PhysicsWorld2D {
public:
    static constexpr uint32_t allLayers = ~0u;
    static constexpr int layerCount = 32;
    // A collider on this layer meets others but is not found by queries or presses unless a mask
    // names its layer: a stand-in that must not hide what lies under it.
    static constexpr int ignoreRaycastLayer = 2;
    static constexpr uint32_t defaultRaycastLayers = ~(1u << ignoreRaycastLayer);
    // Rays are cast at most this far.
    static constexpr float maxRayDistance = 1e5f;

    explicit PhysicsWorld2D(World& world);
    ~PhysicsWorld2D();
    PhysicsWorld2D(const PhysicsWorld2D&) = delete;
    PhysicsWorld2D& operator=(const PhysicsWorld2D&) = delete;

    Vector2 gravity() const;
    void setGravity(Vector2 gravity);
    // Whether a ray starting inside a collider hits it, at the origin with fraction 0.
    bool queriesStartInColliders() const { return queriesStartInColliders_; }
    void setQueriesStartInColliders(bool on) { queriesStartInColliders_ = on; }
    int velocityIterations() const { return velocityIterations_; }
    int positionIterations() const { return positionIterations_; }
    void setIterations(int velocity, int position);

    // Layers are the objects' layers, 0 to 31.
    void ignoreLayerCollision(int a, int b, bool ignore = true);
    bool getIgnoreLayerCollision(int a, int b) const;
    void ignoreCollision(Collider2D& a, Collider2D& b, bool ignore = true);
    bool getIgnoreCollision(const Collider2D& a, const Collider2D& b) const;

    // The nearest collider along the ray (triggers too) on a layer of the mask.
    std::optional<RaycastHit2D> raycast(Vector2 origin, Vector2 direction, float distance = maxRayDistance,
                                        uint32_t layerMask = defaultRaycastLayers);
    // Every collider along the ray once, nearest first.
    std::vector<RaycastHit2D> raycastAll(Vector2 origin, Vector2 direction, float distance = maxRayDistance,
                                         uint32_t layerMask = defaultRaycastLayers);
    // The topmost collider holding the point: highest sprite sorting order on its object, then
    // nearest the camera, then the last created.
    Collider2D* overlapPoint(Vector2 point, uint32_t layerMask = defaultRaycastLayers);

    // One fixed step; the world calls it from its fixed loop, after fixedUpdate.
    void step(float dt);
    size_t touchingPairs() const { return contacts_.touchingPairs(); }

private:
    friend class Collider2D;
    friend class Joint2D;
    friend class Rigidbody2D;
    struct Impl;

    // Pending work, made in order bodies, fixtures, joints.
    void queue(Rigidbody2D& body);
    void queue(Collider2D& collider);
    void queue(Joint2D& joint);
    void flush();
    // Pending work made and moved transforms followed, so queries see the scene as it is.
    void prepare();

    void createBody(Rigidbody2D& body);
    void destroyBody(Rigidbody2D& body);
    void buildFixtures(Collider2D& collider);
    void destroyFixtures(Collider2D& collider);
    bool tryCreateJoint(Joint2D& joint); // false: a body is missing, try again later
    void destroyJoint(Joint2D& joint);
    void forget(const Collider2D& collider);
    static Rigidbody2D* carrierOf(const Collider2D& collider);

    bool collides(const Collider2D& a, const Collider2D& b) const;
    void refilter(const Collider2D& collider);
    void followTransforms();
    void startMoves(float dt);
    void endMoves();
    void holdFrozenAxes(bool restorePositions);
    void writeBack();
    void gatherTouching();
    std::vector<Ref<Joint2D>> breakJoints(float dt);

    std::vector<Collider2D*> collidersAt(Vector2 point, uint32_t layerMask);
    std::vector<RaycastHit2D> cast(Vector2 origin, Vector2 direction, float distance, uint32_t layerMask);
    GameObject* pick(Vector2 point);

    World& world_;
    std::unique_ptr<Impl> impl_;
    PhysicsContacts2D contacts_;
    std::vector<Ref<Rigidbody2D>> pendingBodies_;
    std::vector<Ref<Collider2D>> pendingColliders_;
    std::vector<Ref<Joint2D>> pendingJoints_;
    std::vector<Ref<Rigidbody2D>> moving_; // asked for a kinematic move this step
    std::array<uint32_t, layerCount> layerMasks_;
    std::set<std::pair<uint64_t, uint64_t>> ignoredPairs_;
    uint64_t stepCount_ = 0;
    int velocityIterations_ = 8;
    int positionIterations_ = 3;
    bool queriesStartInColliders_ = true;
};

} // namespace paw::engine
