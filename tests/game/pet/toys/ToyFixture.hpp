#pragma once

#include "tests/engine/physics/PhysicsFixture.hpp"

#include "engine/objects/Camera.hpp"
#include "engine/physics/Collision2D.hpp"
#include "engine/math/Random.hpp"
#include "engine/objects/Time.hpp"

namespace paw::test {

// A physics world in whole steps with a seeded draw, and contacts handed to a toy by tag.
struct ToyFixture : engine::test::PhysicsFixture {
    void SetUp() override {
        engine::Time::setTimeScale(1);
        engine::Random::seed(46);
    }
    void TearDown() override { engine::Time::setTimeScale(1); }

    engine::GameObject& tagged(const std::string& tag) {
        engine::GameObject& o = object(tag + "Probe", {50, 50}, tag);
        o.addComponent<engine::BoxCollider2D>();
        return o;
    }
    // The pointer moves to a screen point.
    void pointerTo(engine::Vector2 screen) {
        engine::InputEvent e{};
        e.kind = engine::InputEvent::Kind::PointerMove;
        e.position = screen;
        world.input().push(e);
    }
    // A toy on a crate, wired before it comes on as a scene build wires it: its body, and what
    // `wire` adds.
    template <class T, class Wire>
    T& toyOn(engine::GameObject& o, Wire wire) {
        o.setActive(false);
        auto& toy = o.addComponent<T>();
        toy.rigidy = &body(o);
        wire(toy);
        o.setActive(true);
        return toy;
    }
    template <class T> T& toyOn(engine::GameObject& o) {
        return toyOn<T>(o, [](T&) {});
    }
    template <class T> void touch(T& toy, engine::GameObject& other) {
        auto* c = other.getComponent<engine::Collider2D>();
        engine::Collision2D hit{*c, other, {}, {}};
        toy.onCollisionEnter2D(hit);
    }
};

} // namespace paw::test
