/*
 * Runs the fixed step of a Box2D world and keeps its body poses in agreement with the engine's
 * transforms. A step carries moved transforms and pending work into Box2D, solves, writes poses
 * back, then gathers contacts and broken joints. Contact starts and ends are noted in contacts_
 * during the solve, and component code hears of them at the end, when no Box2D list is being
 * walked. Colliders and joints that lose their body queue themselves for the next flush. The
 * filter callback reads the layer masks and ignored pairs, so a change to either must be followed
 * by a refilter.
 */
#include "engine/physics/PhysicsWorld2D.hpp"

#include "engine/physics/Box2DSupport.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/objects/EventSystem.hpp"
#include "engine/physics/Joint2D.hpp"
#include "engine/math/Mathf.hpp"
#include "engine/objects/Transform.hpp"
#include "engine/objects/World.hpp"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>

namespace paw::engine {

namespace {
// Out-of-range layers take the nearest valid one (-1 becomes 0, 40 becomes 31), which keeps array
// indexes and bit shifts in bounds.
int layerIndex(int layer) {
    return std::clamp(layer, 0, PhysicsWorld2D::layerCount - 1);
}
uint32_t layerBit(int layer) {
    return 1u << layerIndex(layer);
}
bool validLayer(int layer) {
    return layer >= 0 && layer < PhysicsWorld2D::layerCount;
}
// The smaller creation order goes first, so colliders 7 and 3 give (3, 7) whichever way round they
// are passed.
std::pair<uint64_t, uint64_t> pairKey(const Collider2D& a, const Collider2D& b) {
    return std::minmax(a.creationOrder(), b.creationOrder());
}
} // namespace

// The ground is a default, hence static, body without user data. Joints with no connected body are
// attached to it.
PhysicsWorld2D::Impl::Impl(PhysicsWorld2D& o) : owner(o), world(b2Vec2(0, -9.81f)) {
    world.SetContactListener(this);
    world.SetContactFilter(this);
    world.SetDestructionListener(this);
    b2BodyDef def;
    ground = world.CreateBody(&def);
}

void PhysicsWorld2D::Impl::BeginContact(b2Contact* contact) {
    b2Fixture* a = contact->GetFixtureA();
    b2Fixture* b = contact->GetFixtureB();
    // Velocity of B relative to A. For contacts found at the start of the step this is the speed
    // before the solver changes it, while gatherTouching reads the speed after.
    Vector2 velocity = fromB2(b->GetBody()->GetLinearVelocity() - a->GetBody()->GetLinearVelocity());
    owner.contacts_.begin(*colliderOf(a), *colliderOf(b), a->IsSensor() || b->IsSensor(), velocity,
                          owner.stepCount_);
}

// Box2D also calls this outside a step, when a touching fixture or its body is destroyed. Such an
// end waits in contacts_ for the next delivery.
void PhysicsWorld2D::Impl::EndContact(b2Contact* contact) {
    owner.contacts_.end(*colliderOf(contact->GetFixtureA()), *colliderOf(contact->GetFixtureB()));
}

// Box2D's tangent runs clockwise round A's side and round B's side alike, so the two belts add.
void PhysicsWorld2D::Impl::PreSolve(b2Contact* contact, const b2Manifold*) {
    float speed = colliderOf(contact->GetFixtureA())->surfaceSpeed() + colliderOf(contact->GetFixtureB())->surfaceSpeed();
    if (speed != 0) contact->SetTangentSpeed(speed);
}

// Replaces Box2D's default filter, so category and mask bits set on a fixture would have no effect
// here.
bool PhysicsWorld2D::Impl::ShouldCollide(b2Fixture* a, b2Fixture* b) {
    return owner.collides(*colliderOf(a), *colliderOf(b));
}

// A body went, taking its joints and fixtures along: their components ask to be made again, which
// happens if they still want to be in the world at the next step.
void PhysicsWorld2D::Impl::SayGoodbye(b2Joint* joint) {
    // Box2D frees the joint itself after this call. The pointer must be cleared, or destroyJoint
    // would later destroy it a second time.
    Joint2D& j = *jointOf(joint);
    j.joint_ = nullptr;
    owner.queue(j);
}

void PhysicsWorld2D::Impl::SayGoodbye(b2Fixture* fixture) {
    Collider2D& c = *colliderOf(fixture);
    // destroyFixtures empties the list before it destroys anything, so an empty list here means no
    // rebuild is wanted. It also ends the later calls for a collider with several fixtures, whose
    // first call has done the work.
    if (c.fixtures_.empty()) return; // the collider is taking them down itself
    c.fixtures_.clear();
    c.carrier_ = nullptr;
    owner.queue(c);
}

PhysicsWorld2D::PhysicsWorld2D(World& world) : world_(world), impl_(std::make_unique<Impl>(*this)) {
    // The array has no initial value of its own. With each bit set, every layer meets every other
    // until told otherwise.
    layerMasks_.fill(allLayers);
    // Both callbacks hold a bare this, which stays correct because the class can be neither copied
    // nor moved.
    world.setPhysicsStep([this](float dt) { step(dt); });
    world.eventSystem().setWorldPicker([this](Vector2 p) { return pick(p); });
}

// Defined here and not in the header, where Impl is only declared: unique_ptr needs the full type
// to delete it.
PhysicsWorld2D::~PhysicsWorld2D() = default;

Vector2 PhysicsWorld2D::gravity() const {
    return fromB2(impl_->world.GetGravity());
}
void PhysicsWorld2D::setGravity(Vector2 gravity) {
    impl_->world.SetGravity(toB2(gravity));
}

void PhysicsWorld2D::setIterations(int velocity, int position) {
    velocityIterations_ = std::max(velocity, 1);
    positionIterations_ = std::max(position, 1);
}

// ---- filtering ----

bool PhysicsWorld2D::collides(const Collider2D& a, const Collider2D& b) const {
    // Reading a's row alone is enough, because ignoreLayerCollision writes both rows and keeps the
    // table symmetric.
    if (!(layerMasks_[layerIndex(a.gameObject().layer())] & layerBit(b.gameObject().layer()))) return false;
    return !ignoredPairs_.contains(pairKey(a, b));
}

void PhysicsWorld2D::refilter(const Collider2D& collider) {
    for (b2Fixture* f : collider.fixtures_)
        f->Refilter();
}

void PhysicsWorld2D::ignoreLayerCollision(int a, int b, bool ignore) {
    if (!validLayer(a) || !validLayer(b)) {
        spdlog::error("PhysicsWorld2D.ignoreLayerCollision: layers {} and {} are not both in 0..31", a, b);
        return;
    }
    // Ignoring layers 2 and 5 clears bit 5 in row 2 and bit 2 in row 5. With equal layers both
    // calls touch the same bit.
    auto set = [&](int from, int to) {
        if (ignore)
            layerMasks_[from] &= ~layerBit(to);
        else
            layerMasks_[from] |= layerBit(to);
    };
    set(a, b);
    set(b, a);
    // Box2D keeps existing contacts without asking the filter again, so fixtures on either layer
    // are flagged and their contacts are judged anew in the next step.
    for (b2Body* body = impl_->world.GetBodyList(); body; body = body->GetNext())
        for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) {
            int layer = colliderOf(f)->gameObject().layer();
            if (layer == a || layer == b) f->Refilter();
        }
}

bool PhysicsWorld2D::getIgnoreLayerCollision(int a, int b) const {
    return !(layerMasks_[layerIndex(a)] & layerBit(b));
}

void PhysicsWorld2D::ignoreCollision(Collider2D& a, Collider2D& b, bool ignore) {
    // The pair is held by creation order, not by pointer, and survives a rebuild of either
    // collider's fixtures.
    auto key = pairKey(a, b);
    if (ignore)
        ignoredPairs_.insert(key);
    else
        ignoredPairs_.erase(key);
    refilter(a);
    refilter(b);
}

bool PhysicsWorld2D::getIgnoreCollision(const Collider2D& a, const Collider2D& b) const {
    return ignoredPairs_.contains(pairKey(a, b));
}

void PhysicsWorld2D::forget(const Collider2D& collider) {
    // The collider may be either half of a key, so the whole set is searched.
    std::erase_if(ignoredPairs_,
                  [s = collider.creationOrder()](const auto& p) { return p.first == s || p.second == s; });
}

// ---- the step ----

// Bodies go where code moved them before new fixtures are laid into their frames, or a collider
// switched on in the frame its object moved would sit off by that move.
void PhysicsWorld2D::prepare() {
    followTransforms();
    flush();
}

// The order matters. Speeds for kinematic moves are set after the frozen axes are stilled, so they
// are not wiped at once, and are cleared right after the solve. Handlers run last because they may
// destroy bodies or joints.
void PhysicsWorld2D::step(float dt) {
    ++stepCount_;
    prepare();
    holdFrozenAxes(false);
    startMoves(dt);
    impl_->world.Step(dt, velocityIterations_, positionIterations_);
    endMoves();
    writeBack();
    gatherTouching();
    std::vector<Ref<Joint2D>> broken = breakJoints(dt);
    contacts_.deliver();
    // A contact handler may have destroyed the joint in the meantime, so the reference is checked
    // before its object is told.
    for (Ref<Joint2D>& j : broken)
        if (j) PhysicsContacts2D::sendTo(j->gameObject(), [&](Component& c) { c.onJointBreak2D(*j); });
}

// A kinematic move is a speed for one step: Box2D then pushes what lies in the way, which a
// teleport would not.
void PhysicsWorld2D::startMoves(float dt) {
    for (Ref<Rigidbody2D>& ref : moving_) {
        Rigidbody2D* rb = ref.get();
        b2Body* b = rb ? rb->link_.body : nullptr;
        if (!b) continue;
        // A target 1 unit away with dt = 0.02 gives 50 units per second, which covers the distance
        // in this one step.
        if (rb->moveTarget_) b->SetLinearVelocity(toB2((*rb->moveTarget_ - fromB2(b->GetPosition())) / dt));
        if (rb->moveAngle_)
            b->SetAngularVelocity(Mathf::deltaAngle(b->GetAngle() * Mathf::Rad2Deg, *rb->moveAngle_) * Mathf::Deg2Rad / dt);
        // A sleeping body would not be moved by the solver, whatever its speed.
        b->SetAwake(true);
    }
}

// Without this a moved body would coast on at the speed of its last move. The targets go as well,
// so each request lasts one step.
void PhysicsWorld2D::endMoves() {
    for (Ref<Rigidbody2D>& ref : moving_) {
        Rigidbody2D* rb = ref.get();
        b2Body* b = rb ? rb->link_.body : nullptr;
        if (!b) continue;
        if (rb->moveTarget_) b->SetLinearVelocity({0, 0});
        if (rb->moveAngle_) b->SetAngularVelocity(0);
        rb->moveTarget_.reset();
        rb->moveAngle_.reset();
    }
    moving_.clear();
}

// Code moved an object since the bridge last saw it: its body jumps there.
void PhysicsWorld2D::followTransforms() {
    for (b2Body* b = impl_->world.GetBodyList(); b; b = b->GetNext()) {
        BodyLink2D* link = linkOf(b);
        if (!link) continue; // the ground
        Vector2 p = link->transform->position().xy();
        float r = link->transform->rotationZ();
        // Exact comparison works because writeBack stores what it reads back from the transform,
        // so rounding there does not pass for a move by code.
        if (p == link->lastPosition && r == link->lastRotation) continue;
        b->SetTransform(toB2(p), r * Mathf::Deg2Rad);
        b->SetAwake(true);
        link->lastPosition = p;
        link->lastRotation = r;
        // The held place moves along, or the next writeBack would pull a frozen axis back to where
        // it was before the jump.
        if (link->rigidbody) link->rigidbody->frozenPosition_ = p;
    }
}

// Box2D has no per-axis freeze: the frozen axis loses its speed before the step and gets its
// place back after it.
void PhysicsWorld2D::holdFrozenAxes(bool restorePositions) {
    for (b2Body* b = impl_->world.GetBodyList(); b; b = b->GetNext()) {
        BodyLink2D* link = linkOf(b);
        Rigidbody2D* rb = link ? link->rigidbody : nullptr;
        // Sleeping bodies do not move, so there is nothing to hold.
        if (!rb || !b->IsAwake()) continue;
        bool x = hasConstraint(rb->constraints_, RigidbodyConstraints2D::FreezePositionX);
        bool y = hasConstraint(rb->constraints_, RigidbodyConstraints2D::FreezePositionY);
        if (!x && !y) continue;
        b2Vec2 v = b->GetLinearVelocity();
        // Only a real change goes to Box2D: setting a velocity restarts the body's sleep clock.
        if ((x && v.x != 0) || (y && v.y != 0)) b->SetLinearVelocity({x ? 0 : v.x, y ? 0 : v.y});
        if (!restorePositions) continue;
        b2Vec2 p = b->GetPosition();
        b->SetTransform({x ? rb->frozenPosition_.x : p.x, y ? rb->frozenPosition_.y : p.y}, b->GetAngle());
    }
}

// Parents first: writing a parent moves its children's transforms.
void PhysicsWorld2D::writeBack() {
    holdFrozenAxes(true);
    auto& order = impl_->writeOrder;
    order.clear();
    for (b2Body* b = impl_->world.GetBodyList(); b; b = b->GetNext()) {
        BodyLink2D* link = linkOf(b);
        // Bodies without a Rigidbody2D and static ones take their pose from the transform, not the
        // other way round. Sleeping bodies are still written: a moving parent shifts the child's
        // transform, and followTransforms would otherwise drag the body after it.
        if (!link || !link->rigidbody || b->GetType() == b2_staticBody || !b->IsEnabled()) continue;
        int depth = 0;
        for (Transform* t = link->transform->parent(); t; t = t->parent())
            ++depth;
        order.emplace_back(depth, link);
    }
    std::stable_sort(order.begin(), order.end(),
                     [](const auto& x, const auto& y) { return x.first < y.first; });
    for (auto& [depth, link] : order) {
        Transform& t = *link->transform;
        b2Vec2 p = link->body->GetPosition();
        // Physics knows no depth, so the object's own z is kept.
        t.setPosition({p.x, p.y, t.position().z});
        t.setRotationZ(link->body->GetAngle() * Mathf::Rad2Deg);
        link->lastPosition = t.position().xy();
        link->lastRotation = t.rotationZ();
    }
}

void PhysicsWorld2D::gatherTouching() {
    std::vector<Vector2> points;
    for (b2Contact* c = impl_->world.GetContactList(); c; c = c->GetNext()) {
        if (!c->IsTouching()) continue;
        b2Fixture* a = c->GetFixtureA();
        b2Fixture* b = c->GetFixtureB();
        // Nothing moves between sleepers: their stay calls wait until one wakes.
        if (!a->GetBody()->IsAwake() && !b->GetBody()->IsAwake()) continue;
        points.clear();
        // Sensors have no collision response and so no manifold points; their pairs are passed on
        // with an empty list.
        if (!a->IsSensor() && !b->IsSensor()) {
            b2WorldManifold m;
            c->GetWorldManifold(&m);
            for (int i = 0; i < c->GetManifold()->pointCount; ++i)
                points.push_back(fromB2(m.points[i]));
        }
        Vector2 velocity = fromB2(b->GetBody()->GetLinearVelocity() - a->GetBody()->GetLinearVelocity());
        contacts_.touching(*colliderOf(a), *colliderOf(b), velocity, points, stepCount_);
    }
}

// A broken joint is destroyed and its component switched off; enabling it again mends it.
std::vector<Ref<Joint2D>> PhysicsWorld2D::breakJoints(float dt) {
    std::vector<Ref<Joint2D>> broken;
    // Box2D's reaction calls take the inverse time step to turn impulses into forces: dt = 0.02
    // gives 50.
    float perSecond = 1 / dt;
    for (b2Joint* j = impl_->world.GetJointList(); j; j = j->GetNext()) {
        Joint2D& joint = *jointOf(j);
        if (joint.breakForce_ == Joint2D::unbreakable && joint.breakTorque_ == Joint2D::unbreakable) continue;
        if (j->GetReactionForce(perSecond).Length() > joint.breakForce_ ||
            std::abs(j->GetReactionTorque(perSecond)) > joint.breakTorque_)
            broken.emplace_back(&joint);
    }
    // Destruction waits until the walk is over, since removing a joint inside the loop would
    // invalidate the pointer GetNext is called on.
    for (Ref<Joint2D>& j : broken) {
        spdlog::debug("PhysicsWorld2D.breakJoints: a joint of '{}' broke", j->name());
        destroyJoint(*j);
        j->setEnabled(false);
    }
    return broken;
}

} // namespace paw::engine
