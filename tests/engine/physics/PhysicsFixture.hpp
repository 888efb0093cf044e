/*
 * Sets up a world with physics for the tests, with helpers that build tagged boxes, balls and a
 * ground, and a component that records contact calls. A test makes its objects, lets time run with
 * steps() or seconds(), then reads positions through at(), bodies through body() and calls through
 * the list it gave to ContactLog. Contacts are recorded by the other object's tag, not its name,
 * so the tag given to a helper decides what the log says.
 */
#pragma once

#include "tests/engine/ui/UiFixture.hpp"

#include "engine/physics/BoxCollider2D.hpp"
#include "engine/physics/CircleCollider2D.hpp"
#include "engine/physics/Collision2D.hpp"
#include "engine/physics/PhysicsWorld2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/objects/Transform.hpp"

#include <algorithm>
#include <string>

namespace paw::engine::test {

// Writes the contact calls it sees with the other side's tag: "enter Floor", "stay Floor",
// "exit Floor", "trigger enter Floor"..., and keeps the last collision's details.
struct ContactLog : Component {
    explicit ContactLog(Calls& out) : calls(out) {}
    // The list belongs to the test and is only appended to, so it can still be read after the
    // object with the log is destroyed.
    Calls& calls;
    // This and the points below are overwritten by each collision call, the exit included; trigger
    // calls leave them as they were.
    Vector2 lastVelocity;
    std::vector<Vector2> lastContacts;

    void collision(const char* kind, const Collision2D& c) {
        calls.push_back(std::string(kind) + " " + c.gameObject.tag());
        lastVelocity = c.relativeVelocity;
        // Copies the points, so they can be read after the call has returned, and drops those of
        // the call before.
        lastContacts.assign(c.contacts.begin(), c.contacts.end());
    }
    void trigger(const char* kind, Collider2D& other) {
        calls.push_back(std::string("trigger ") + kind + " " + other.gameObject().tag());
    }
    void onCollisionEnter2D(const Collision2D& c) override { collision("enter", c); }
    void onCollisionStay2D(const Collision2D& c) override { collision("stay", c); }
    void onCollisionExit2D(const Collision2D& c) override { collision("exit", c); }
    void onTriggerEnter2D(Collider2D& other) override { trigger("enter", other); }
    void onTriggerStay2D(Collider2D& other) override { trigger("stay", other); }
    void onTriggerExit2D(Collider2D& other) override { trigger("exit", other); }
};

// Matches whole entries: "stay Floor" does not count "trigger stay Floor".
inline long countOf(const Calls& calls, const std::string& call) {
    return std::count(calls.begin(), calls.end(), call);
}

// A world on the default screen with its physics; time moves in whole physics steps.
struct PhysicsFixture : ::testing::Test, UiScene {
    static constexpr float step = 0.02f;
    // The world comes from the UiScene base, which is built before this member, so it can be bound
    // here.
    PhysicsWorld2D& physics = world.physics();

    void steps(int n) {
        for (int i = 0; i < n; ++i)
            world.tick(step);
    }
    // Rounds to the nearest step, as plain truncation could lose one to float error: 0.5 s gives
    // 25 steps, 1.5 s gives 75.
    void seconds(float s) { steps(static_cast<int>(s / step + 0.5f)); }

    GameObject& object(std::string name, Vector2 at, std::string tag = "Untagged") {
        GameObject& o = world.createObject(std::move(name));
        o.setTag(std::move(tag));
        o.transform().setPosition(at);
        return o;
    }
    // A collider without a body: static.
    GameObject& wall(std::string name, Vector2 at, Vector2 size, std::string tag = "Floor") {
        GameObject& o = object(std::move(name), at, std::move(tag));
        o.addComponent<BoxCollider2D>().setSize(size);
        return o;
    }
    // A crate or ball one unit high rests on it with its centre at y = 1.
    GameObject& ground() { return wall("Ground", {0, 0}, {40, 1}); } // top at y = 0.5
    GameObject& ball(std::string name, Vector2 at, float radius = 0.5f, std::string tag = "Player") {
        GameObject& o = object(std::move(name), at, std::move(tag));
        o.addComponent<Rigidbody2D>();
        o.addComponent<CircleCollider2D>().setRadius(radius);
        return o;
    }
    GameObject& crate(std::string name, Vector2 at, Vector2 size = {1, 1}, std::string tag = "Player") {
        GameObject& o = object(std::move(name), at, std::move(tag));
        o.addComponent<Rigidbody2D>();
        o.addComponent<BoxCollider2D>().setSize(size);
        return o;
    }
    // Needs an object that has a Rigidbody2D, as those from ball() and crate() do; the pointer is
    // not checked.
    static Rigidbody2D& body(GameObject& o) { return *o.getComponent<Rigidbody2D>(); }
    static Vector2 at(const GameObject& o) { return o.transform().position().xy(); }
};

} // namespace paw::engine::test
