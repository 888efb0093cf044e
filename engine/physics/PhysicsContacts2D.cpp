#include "engine/physics/PhysicsContacts2D.hpp"
#include "engine/objects/ActionScope.hpp"

#include "engine/physics/Collider2D.hpp"
#include "engine/physics/Collision2D.hpp"
#include "engine/objects/EventSystem.hpp"
#include "engine/objects/GameObject.hpp"
#include "engine/physics/Rigidbody2D.hpp"

#include <algorithm>
#include <tuple>

namespace paw::engine {

PhysicsContacts2D::Key PhysicsContacts2D::keyOf(const Collider2D& a, const Collider2D& b) {
    return std::minmax(a.creationOrder(), b.creationOrder());
}

void PhysicsContacts2D::begin(Collider2D& a, Collider2D& b, bool trigger, Vector2 velocity, uint64_t step) {
    Key key = keyOf(a, b);
    auto [it, fresh] = pairs_.try_emplace(key);
    if (fresh) it->second = std::make_shared<Pair>();
    Pair& p = *it->second;
    if (fresh) {
        bool swapped = a.creationOrder() > b.creationOrder();
        p.a = swapped ? &b : &a;
        p.b = swapped ? &a : &b;
        p.key = key;
        p.began = step;
        p.trigger = trigger;
        p.velocity = swapped ? -velocity : velocity;
    }
    ++p.fixtures;
}

void PhysicsContacts2D::end(Collider2D& a, Collider2D& b) {
    auto it = pairs_.find(keyOf(a, b));
    if (it == pairs_.end() || --it->second->fixtures > 0) return;
    // A copy: a delivery under way may still hold the live pair for its stay call.
    auto ended = std::make_shared<Pair>(*it->second);
    ended->points.clear();
    // A touch that began and ended before any delivery still reports both.
    if (!ended->entered) ended_.push_back({Kind::Enter, ended});
    ended_.push_back({Kind::Exit, std::move(ended)});
    pairs_.erase(it);
}

void PhysicsContacts2D::touching(Collider2D& a, Collider2D& b, Vector2 velocity,
                                 std::span<const Vector2> points, uint64_t step) {
    auto it = pairs_.find(keyOf(a, b));
    if (it == pairs_.end()) return;
    Pair& p = *it->second;
    if (p.pointsStep != step) {
        p.pointsStep = step;
        p.points.clear();
        // An enter keeps the velocity of the impact, not the one after it.
        if (p.entered) p.velocity = p.a.get() == &a ? velocity : -velocity;
    }
    p.points.insert(p.points.end(), points.begin(), points.end());
}

namespace {
bool awake(const Collider2D& c) {
    const Rigidbody2D* body = c.attachedRigidbody();
    return body && body->bodyType() != RigidbodyType2D::Static && !body->isSleeping();
}
} // namespace

void PhysicsContacts2D::deliver() {
    // Kept between steps to spare the allocations; the pairs are shared, not copied.
    events_.clear();
    events_.swap(ended_);
    for (auto& [key, p] : pairs_) {
        const Collider2D* a = p->a.get();
        const Collider2D* b = p->b.get();
        // Bodies at rest stay quiet, so a settled pile costs nothing.
        if (p->entered && a && b && !awake(*a) && !awake(*b)) continue;
        events_.push_back({p->entered ? Kind::Stay : Kind::Enter, p});
        p->entered = true;
    }
    std::stable_sort(events_.begin(), events_.end(), [](const Event& x, const Event& y) {
        return std::tie(x.pair->began, x.pair->key, x.kind) < std::tie(y.pair->began, y.pair->key, y.kind);
    });
    // Calls below may end contacts (a collider switched off): those queue for the next delivery.
    // A contact's handlers are one action, as a press's are: what they save lands in one commit.
    for (const Event& e : events_) {
        ActionScope action;
        dispatch(e);
    }
}

void PhysicsContacts2D::sendTo(GameObject& target, const std::function<void(Component&)>& call) {
    for (size_t i = 0; i < target.components().size(); ++i) {
        if (!EventSystem::canReceive(target)) return;
        Component& c = *target.components()[i];
        if (c.enabled()) call(c);
    }
}

namespace {
// A collider's object hears about its contacts, and so does the object of the body carrying it.
void sendToSide(Collider2D& side, const std::function<void(Component&)>& call) {
    PhysicsContacts2D::sendTo(side.gameObject(), call);
    Rigidbody2D* body = side.attachedRigidbody();
    if (body && &body->gameObject() != &side.gameObject())
        PhysicsContacts2D::sendTo(body->gameObject(), call);
}
} // namespace

void PhysicsContacts2D::dispatch(const Event& e) {
    const Pair& pair = *e.pair;
    Collider2D* a = pair.a.get();
    Collider2D* b = pair.b.get();
    if (!a || !b) return;
    if (pair.trigger) {
        auto call = [kind = e.kind](Collider2D& other) {
            return [kind, &other](Component& c) {
                if (kind == Kind::Enter)
                    c.onTriggerEnter2D(other);
                else if (kind == Kind::Stay)
                    c.onTriggerStay2D(other);
                else
                    c.onTriggerExit2D(other);
            };
        };
        sendToSide(*a, call(*b));
        sendToSide(*b, call(*a));
        return;
    }
    auto call = [kind = e.kind](const Collision2D& collision) {
        return [kind, &collision](Component& c) {
            if (kind == Kind::Enter)
                c.onCollisionEnter2D(collision);
            else if (kind == Kind::Stay)
                c.onCollisionStay2D(collision);
            else
                c.onCollisionExit2D(collision);
        };
    };
    Collision2D aSees{*b, b->gameObject(), pair.velocity, pair.points};
    sendToSide(*a, call(aSees));
    Collision2D bSees{*a, a->gameObject(), -pair.velocity, pair.points};
    sendToSide(*b, call(bSees));
}

} // namespace paw::engine
