#pragma once

#include "engine/math/Math.hpp"
#include "engine/objects/Ref.hpp"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <utility>
#include <vector>

namespace paw::engine {

class Collider2D;
class Component;
class GameObject;

// Contacts that Box2D reported, held until they can be delivered after the step. A pair is two
// whole colliders (a polyline or a split polygon touches through several fixtures at once).
// Delivery runs in a stable order: by the step each contact began in, then by the colliders'
// creation order; nothing reaches an object that is inactive or waiting for destruction by then.
// A touch between bodies that are both asleep (or static) sends no stay calls until one wakes.
class PhysicsContacts2D {
public:
    // velocity: b's velocity relative to a's.
    void begin(Collider2D& a, Collider2D& b, bool trigger, Vector2 velocity, uint64_t step);
    void end(Collider2D& a, Collider2D& b);
    // After a step, once per touching Box2D contact: what the stay calls report.
    void touching(Collider2D& a, Collider2D& b, Vector2 velocity, std::span<const Vector2> points,
                  uint64_t step);
    // Enter, stay and exit calls for everything since the last delivery.
    void deliver();
    size_t touchingPairs() const { return pairs_.size(); }

    // Calls each enabled component of the object while it can still receive: a call may
    // deactivate or destroy it.
    static void sendTo(GameObject& target, const std::function<void(Component&)>& call);

private:
    using Key = std::pair<uint64_t, uint64_t>;
    enum class Kind { Enter, Stay, Exit };
    struct Pair {
        Ref<Collider2D> a, b; // a was created first
        Key key;
        uint64_t began = 0;
        int fixtures = 0; // touching fixture pairs
        bool trigger = false;
        bool entered = false;
        Vector2 velocity;
        std::vector<Vector2> points;
        uint64_t pointsStep = 0;
    };
    struct Event {
        Kind kind;
        std::shared_ptr<const Pair> pair;
    };

    static Key keyOf(const Collider2D& a, const Collider2D& b);
    static void dispatch(const Event& e);

    std::map<Key, std::shared_ptr<Pair>> pairs_;
    std::vector<Event> ended_;  // pairs that ended since the last delivery
    std::vector<Event> events_; // the delivery's
};

} // namespace paw::engine
