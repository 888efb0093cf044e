// Ray casts, point queries and the world picker.

#include "engine/physics/Box2DSupport.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/objects/EventSystem.hpp"
#include "engine/objects/GameObject.hpp"
#include "engine/objects/SpriteRenderer.hpp"
#include "engine/objects/Transform.hpp"

#include <algorithm>
#include <tuple>

namespace paw::engine {

namespace {

bool onLayers(const Collider2D& c, uint32_t mask) {
    int layer = c.gameObject().layer();
    // Unlike layerIndex, an invalid layer matches no mask. The range test comes first because
    // shifting by 32 or more is undefined.
    return layer >= 0 && layer < PhysicsWorld2D::layerCount && (mask & (1u << layer));
}

// What is drawn on top is what a tap means: sorting order, then nearness to the camera.
std::tuple<int, float, uint64_t> topness(const Collider2D& c) {
    // Tuples compare from left to right. An object without a sprite counts as order 0, and z is
    // negated so that z = 1 beats z = 5.
    const SpriteRenderer* s = c.gameObject().getComponent<SpriteRenderer>();
    return {s ? s->sortingOrder() : 0, -c.transform().position().z, c.creationOrder()};
}

struct PointQuery final : b2QueryCallback {
    b2Vec2 point;
    uint32_t mask;
    std::vector<Collider2D*> found;
    bool ReportFixture(b2Fixture* f) override {
        Collider2D* c = colliderOf(f);
        // Box2D reports fixtures by bounding box, so TestPoint decides. It is false for chains,
        // which is why line colliders are not found by points. A collider with several fixtures is
        // listed once.
        if (onLayers(*c, mask) && f->TestPoint(point) &&
            std::find(found.begin(), found.end(), c) == found.end())
            found.push_back(c);
        return true;
    }
};

struct RayQuery final : b2RayCastCallback {
    uint32_t mask;
    std::vector<RaycastHit2D> hits; // fraction of the segment cast, per fixture
    float ReportFixture(b2Fixture* f, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
        Collider2D* c = colliderOf(f);
        // -1 tells Box2D to pass over this fixture, and 1 to go on with the full ray. Nothing is
        // clipped, so hits arrive in no useful order and cast sorts them.
        if (!onLayers(*c, mask)) return -1;
        hits.push_back({c, fromB2(point), fromB2(normal), 0, fraction});
        return 1;
    }
};

} // namespace

// Does not call prepare, so callers must do so first.
std::vector<Collider2D*> PhysicsWorld2D::collidersAt(Vector2 point, uint32_t layerMask) {
    PointQuery q;
    q.point = toB2(point);
    q.mask = layerMask;
    b2AABB box;
    box.lowerBound = q.point - b2Vec2(b2_linearSlop, b2_linearSlop);
    box.upperBound = q.point + b2Vec2(b2_linearSlop, b2_linearSlop);
    impl_->world.QueryAABB(&q, box);
    return q.found;
}

Collider2D* PhysicsWorld2D::overlapPoint(Vector2 point, uint32_t layerMask) {
    prepare();
    std::vector<Collider2D*> found = collidersAt(point, layerMask);
    auto top = std::max_element(found.begin(), found.end(),
                                [](Collider2D* a, Collider2D* b) { return topness(*a) < topness(*b); });
    return top == found.end() ? nullptr : *top;
}

GameObject* PhysicsWorld2D::pick(Vector2 point) {
    prepare();
    Collider2D* best = nullptr;
    // A collider that cannot receive events does not block one beneath it. Sprites are asked only
    // when no collider qualifies.
    for (Collider2D* c : collidersAt(point, defaultRaycastLayers))
        if (EventSystem::canReceive(c->gameObject()) && (!best || topness(*best) < topness(*c))) best = c;
    return best ? &best->gameObject() : SpriteRenderer::topmostAt(world_, point);
}

std::vector<RaycastHit2D> PhysicsWorld2D::cast(Vector2 origin, Vector2 direction, float distance,
                                               uint32_t layerMask) {
    prepare();
    distance = std::min(distance, maxRayDistance);
    float length = direction.magnitude();
    // A zero direction gives a zero unit vector, so just the colliders at the origin can be hit,
    // with a zero normal.
    Vector2 unit = length > 0 ? direction / length : Vector2{};
    std::vector<RaycastHit2D> hits;
    // Box2D's ray cast does not report a circle or polygon that the ray starts inside, so those
    // hits are added by hand.
    if (queriesStartInColliders_)
        for (Collider2D* c : collidersAt(origin, layerMask))
            hits.push_back({c, origin, -unit, 0, 0});
    // Box2D cannot cast a ray of no length.
    if (length > 0 && distance > 0) {
        RayQuery q;
        q.mask = layerMask;
        // From (0, 0) along (3, 4) with distance 10, the unit is (0.6, 0.8) and the ray ends at
        // (6, 8). A fraction of 0.25 then means a distance of 2.5.
        impl_->world.RayCast(&q, toB2(origin), toB2(origin + unit * distance));
        for (RaycastHit2D& h : q.hits) {
            h.distance = h.fraction * distance;
            hits.push_back(h);
        }
    }
    std::stable_sort(hits.begin(), hits.end(), [](const RaycastHit2D& a, const RaycastHit2D& b) {
        if (a.distance != b.distance) return a.distance < b.distance;
        // At equal distance the topmost collider comes first, which settles the order of several
        // hits at the origin.
        return topness(*b.collider) < topness(*a.collider);
    });
    // One hit per collider: its nearest fixture.
    std::vector<RaycastHit2D> out;
    // The list is sorted by now, so the first hit met for a collider is its nearest.
    for (const RaycastHit2D& h : hits)
        if (std::none_of(out.begin(), out.end(),
                         [&](const RaycastHit2D& o) { return o.collider == h.collider; }))
            out.push_back(h);
    return out;
}

std::optional<RaycastHit2D> PhysicsWorld2D::raycast(Vector2 origin, Vector2 direction, float distance,
                                                    uint32_t layerMask) {
    std::vector<RaycastHit2D> hits = cast(origin, direction, distance, layerMask);
    if (hits.empty()) return std::nullopt;
    return hits.front();
}

std::vector<RaycastHit2D> PhysicsWorld2D::raycastAll(Vector2 origin, Vector2 direction, float distance,
                                                     uint32_t layerMask) {
    return cast(origin, direction, distance, layerMask);
}

} // namespace paw::engine
