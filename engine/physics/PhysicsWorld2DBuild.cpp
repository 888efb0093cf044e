// Making and unmaking the Box2D side of bodies, colliders and joints.

#include "engine/physics/Box2DSupport.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/objects/GameObject.hpp"
#include "engine/physics/Joint2D.hpp"
#include "engine/math/Mathf.hpp"
#include "engine/objects/Transform.hpp"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>

namespace paw::engine {

namespace {

// Box2D asserts on points it cannot tell apart and on flat polygons, so those never reach it.
std::vector<b2Vec2> welded(const std::vector<b2Vec2>& points, bool closed) {
    // Each point is compared with the last one kept, not with its neighbour. With a slop of 0.005,
    // points at 0, 0.003 and 0.006 leave 0 and 0.006.
    std::vector<b2Vec2> out;
    for (b2Vec2 p : points)
        if (out.empty() || b2DistanceSquared(out.back(), p) > b2_linearSlop * b2_linearSlop) out.push_back(p);
    // In a closed outline the last point also borders the first, so trailing points that coincide
    // with it are dropped.
    while (closed && out.size() > 1 &&
           b2DistanceSquared(out.back(), out.front()) <= b2_linearSlop * b2_linearSlop)
        out.pop_back();
    return out;
}

// Sums the cross products of neighbouring corners, which gives twice the signed area: 2 for a unit
// square. The absolute value lets either winding through.
bool usablePolygon(const std::vector<b2Vec2>& p) {
    if (p.size() < 3 || p.size() > b2_maxPolygonVertices) return false;
    float twiceArea = 0;
    for (size_t i = 0; i < p.size(); ++i)
        twiceArea += b2Cross(p[i], p[(i + 1) % p.size()]);
    return std::abs(twiceArea) > b2_linearSlop * b2_linearSlop;
}

// A chain in each direction: Box2D chains collide on one side only but pass smoothly over their
// inner corners, so two of them make a smooth line that is solid from both sides.
void addPolyline(b2Body& body, b2FixtureDef def, std::vector<b2Vec2> points, std::vector<b2Fixture*>& out) {
    // Needs at least two points, which buildFixtures checks. Appends two fixtures to out, one per
    // direction.
    for (int pass = 0; pass < 2; ++pass) {
        b2ChainShape chain;
        size_t n = points.size();
        // The neighbour points continue the end segments straight on. For (0, 0) to (1, 0) they
        // are (-1, 0) and (2, 0).
        b2Vec2 before = points[0] + (points[0] - points[1]);
        b2Vec2 after = points[n - 1] + (points[n - 1] - points[n - 2]);
        chain.CreateChain(points.data(), static_cast<int32>(n), before, after);
        def.shape = &chain;
        // CreateFixture clones the shape, so the local chain may go out of scope. def is a copy,
        // which leaves the caller's shape pointer alone.
        out.push_back(body.CreateFixture(&def));
        std::reverse(points.begin(), points.end());
    }
}

} // namespace

void PhysicsWorld2D::queue(Rigidbody2D& body) {
    // The flag stays set until flush handles the entry, so repeated requests add one entry.
    if (std::exchange(body.queued_, true)) return;
    pendingBodies_.emplace_back(&body);
}

void PhysicsWorld2D::queue(Collider2D& collider) {
    if (std::exchange(collider.queued_, true)) return;
    pendingColliders_.emplace_back(&collider);
}

void PhysicsWorld2D::queue(Joint2D& joint) {
    if (std::exchange(joint.queued_, true)) return;
    pendingJoints_.emplace_back(&joint);
}

// Each list is emptied before its loop, so work queued meanwhile lands in a fresh list. Colliders
// queued by createBody are still built in this flush, because their list is taken only after the
// bodies are done.
void PhysicsWorld2D::flush() {
    for (Ref<Rigidbody2D>& r : std::exchange(pendingBodies_, {}))
        if (Rigidbody2D* rb = r.get()) {
            rb->queued_ = false;
            // An entry is a request, not an order: the component may have been switched off since,
            // or may already have its body.
            if (rb->isActiveAndEnabled() && !rb->link_.body) createBody(*rb);
        }
    for (Ref<Collider2D>& r : std::exchange(pendingColliders_, {}))
        if (Collider2D* c = r.get()) {
            c->queued_ = false;
            if (c->isActiveAndEnabled()) buildFixtures(*c);
        }
    std::vector<Ref<Joint2D>> waiting;
    for (Ref<Joint2D>& r : std::exchange(pendingJoints_, {})) {
        Joint2D* j = r.get();
        if (!j) continue;
        // A joint that waits for a body keeps queued_ set, so it is not entered twice. One that is
        // switched off or already made is dropped.
        if (j->isActiveAndEnabled() && !j->joint_ && !tryCreateJoint(*j))
            waiting.push_back(r);
        else
            j->queued_ = false;
    }
    pendingJoints_.insert(pendingJoints_.end(), waiting.begin(), waiting.end());
}

// ---- bodies ----

void PhysicsWorld2D::createBody(Rigidbody2D& rb) {
    // The component's stored settings are the source for the new body, including the speeds
    // destroyBody saved. Last, colliders at or below this object whose nearest live body has
    // changed are queued to be rebuilt on it.
    Transform& t = rb.transform();
    b2BodyDef def;
    def.type = toB2(rb.type_);
    def.position = toB2(t.position().xy());
    def.angle = t.rotationZ() * Mathf::Deg2Rad;
    def.linearVelocity = toB2(rb.velocity_);
    def.angularVelocity = rb.angularVelocity_ * Mathf::Deg2Rad;
    def.linearDamping = rb.linearDamping_;
    def.angularDamping = rb.angularDamping_;
    def.gravityScale = rb.gravityScale_;
    def.fixedRotation = hasConstraint(rb.constraints_, RigidbodyConstraints2D::FreezeRotation);
    def.enabled = rb.simulated_;
    def.bullet = rb.detection_ == CollisionDetectionMode2D::Continuous;
    // Box2D keeps the address of link_, so the component must not move in memory while the body
    // exists.
    def.userData.pointer = reinterpret_cast<uintptr_t>(&rb.link_);
    // The pose is recorded as already seen, so followTransforms does not take the new body for a
    // moved one.
    rb.link_ = {impl_->world.CreateBody(&def), &t, &rb, t.position().xy(), t.rotationZ()};
    rb.frozenPosition_ = rb.link_.lastPosition;
    rb.applyMass();
    // Colliders below that no nearer body carries move onto this one.
    for (Collider2D* c : rb.gameObject().getComponentsInChildren<Collider2D>())
        if (c->isActiveAndEnabled() && carrierOf(*c) != c->carrier_) queue(*c);
}

void PhysicsWorld2D::destroyBody(Rigidbody2D& rb) {
    // Taking the pointer out first makes a second call do nothing and lets carrierOf pass over
    // this body.
    b2Body* b = std::exchange(rb.link_.body, nullptr);
    if (!b) return;
    // Kept for when the body comes back.
    rb.velocity_ = fromB2(b->GetLinearVelocity());
    rb.angularVelocity_ = b->GetAngularVelocity() * Mathf::Rad2Deg;
    // Attached joints and fixtures go too. Their SayGoodbye calls queue the components, and the
    // colliders then settle on a body further up or on one of their own.
    impl_->world.DestroyBody(b);
}

// ---- fixtures ----

Rigidbody2D* PhysicsWorld2D::carrierOf(const Collider2D& collider) {
    // Starts at the collider's own object. A Rigidbody2D without a live Box2D body is passed over
    // and the search goes on upwards.
    for (GameObject* o = &collider.gameObject(); o; o = o->parent())
        if (auto* rb = o->getComponent<Rigidbody2D>(); rb && rb->link_.body) return rb;
    return nullptr;
}

void PhysicsWorld2D::buildFixtures(Collider2D& c) {
    // Old fixtures go first, so calling this again rebuilds the collider and does not double it.
    destroyFixtures(c);
    Transform& t = c.transform();
    Rigidbody2D* carrier = carrierOf(c);
    b2Body* body = carrier ? carrier->link_.body : nullptr;
    if (!body) {
        b2BodyDef def;
        def.position = toB2(t.position().xy());
        def.angle = t.rotationZ() * Mathf::Deg2Rad;
        def.userData.pointer = reinterpret_cast<uintptr_t>(&c.ownBody_);
        body = impl_->world.CreateBody(&def);
        // A static body just for this collider. The null rigidbody keeps writeBack off it, while
        // followTransforms still moves it with the object.
        c.ownBody_ = {body, &t, nullptr, t.position().xy(), t.rotationZ()};
    }
    c.carrier_ = carrier;

    // Shapes go through the object's full transform (scale included) into the body's frame.
    const b2Transform frame = body->GetTransform();
    // b2MulT applies the inverse of the body's transform. With an unrotated body at (10, 0), the
    // world point (12, 1) becomes (2, 1).
    auto toBody = [&](const std::vector<Vector2>& local) {
        std::vector<b2Vec2> out;
        for (Vector2 p : local)
            out.push_back(b2MulT(frame, toB2(t.transformPoint(p).xy())));
        return out;
    };
    Vector3 scale = t.lossyScale();
    // A circle cannot become an ellipse, so the larger axis counts: radius 0.5 under scale (2, -3)
    // becomes 1.5.
    float radiusScale = std::max(std::abs(scale.x), std::abs(scale.y));

    b2FixtureDef def;
    def.density = 1;
    def.friction = c.material_.friction;
    def.restitution = c.material_.bounciness;
    def.isSensor = c.isTrigger_;
    def.userData.pointer = reinterpret_cast<uintptr_t>(&c);
    for (const ColliderShape2D& s : c.shapes()) {
        if (s.kind == ColliderShape2D::Kind::Circle) {
            b2CircleShape circle;
            circle.m_p = toBody(s.points)[0];
            circle.m_radius = s.radius * radiusScale;
            // A zero scale or radius leaves nothing to collide with, so the circle is skipped
            // without a warning.
            if (circle.m_radius <= 0) continue;
            def.shape = &circle;
            c.fixtures_.push_back(body->CreateFixture(&def));
        } else if (s.kind == ColliderShape2D::Kind::Polygon) {
            std::vector<b2Vec2> points = welded(toBody(s.points), true);
            if (!usablePolygon(points)) {
                spdlog::warn("PhysicsWorld2D.buildFixtures: a flat or oversized polygon of '{}' is left out",
                             c.name());
                continue;
            }
            b2PolygonShape polygon;
            polygon.Set(points.data(), static_cast<int32>(points.size()));
            def.shape = &polygon;
            c.fixtures_.push_back(body->CreateFixture(&def));
        } else {
            std::vector<b2Vec2> points = welded(toBody(s.points), false);
            if (points.size() < 2) {
                spdlog::warn("PhysicsWorld2D.buildFixtures: the line of '{}' has fewer than two points",
                             c.name());
                continue;
            }
            addPolyline(*body, def, std::move(points), c.fixtures_);
        }
    }
    // Adding fixtures makes Box2D recompute the body's mass from their density, so the component's
    // mass is applied again afterwards.
    if (carrier) carrier->applyMass();
}

void PhysicsWorld2D::destroyFixtures(Collider2D& c) {
    // The list must be empty before the body is destroyed, or SayGoodbye would queue this collider
    // to be built again.
    std::vector<b2Fixture*> fixtures = std::exchange(c.fixtures_, {});
    Rigidbody2D* carrier = std::exchange(c.carrier_, nullptr);
    // Destroying the collider's own body takes its fixtures along, so they need no separate
    // removal.
    if (b2Body* own = std::exchange(c.ownBody_.body, nullptr)) {
        impl_->world.DestroyBody(own);
        return;
    }
    for (b2Fixture* f : fixtures)
        f->GetBody()->DestroyFixture(f);
    if (carrier) carrier->applyMass();
}

// ---- joints ----

bool PhysicsWorld2D::tryCreateJoint(Joint2D& j) {
    // A false result keeps the joint in the pending list, and the next flush tries again.
    Rigidbody2D* own = j.getComponent<Rigidbody2D>();
    if (!own || !own->link_.body) return false;
    b2Body* other = impl_->ground;
    // The flag is kept apart from the reference, so a connected body that has gone makes the joint
    // wait and does not tie it to the ground.
    if (j.hasConnectedBody_) {
        Rigidbody2D* connected = j.connected_.get();
        if (!connected || !connected->link_.body) return false;
        other = connected->link_.body;
    }
    if (other == own->link_.body) {
        spdlog::error("PhysicsWorld2D.tryCreateJoint: '{}' is joined to its own body", j.name());
        // Counts as handled although no joint was made, so the error is not logged again on every
        // flush.
        return true;
    }
    j.joint_ = j.make(impl_->world, *own->link_.body, *other);
    j.joint_->GetUserData().pointer = reinterpret_cast<uintptr_t>(&j);
    return true;
}

void PhysicsWorld2D::destroyJoint(Joint2D& j) {
    // Box2D does not call SayGoodbye for a joint destroyed directly, so this does not queue the
    // component. A joint without a Box2D side is left as it is.
    if (b2Joint* joint = std::exchange(j.joint_, nullptr)) impl_->world.DestroyJoint(joint);
}

} // namespace paw::engine
