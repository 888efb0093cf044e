/*
 * Makes game objects in small steps that build on one another: an object is first placed, then
 * given a picture, a collider or a body. The helpers answer references to what they made or
 * changed, so calls can be nested or chained, as zone does with placed and box.
 */
#include "scenes/vehicle/CourseParts.hpp"

#include "engine/objects/GameObject.hpp"
#include "engine/objects/SpriteRenderer.hpp"
#include "engine/objects/Transform.hpp"
#include "engine/objects/World.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"

namespace paw::scenes::vehicle {

namespace {
constexpr engine::Vector2 kZoneSize{1, 10};
} // namespace

// Callers give world positions even for a child, as the butterflies do with their flock's x added
// in.
engine::GameObject& placed(engine::World& world, std::string name, std::string tag, engine::Vector2 at,
                           engine::GameObject* parent) {
    engine::GameObject& o = world.createObject(std::move(name), parent ? &parent->transform() : nullptr);
    o.setTag(std::move(tag));
    o.transform().setPosition(at);
    return o;
}

engine::GameObject& withSprite(engine::GameObject& o, std::string picture, engine::Vector2 size) {
    auto& renderer = o.addComponent<engine::SpriteRenderer>();
    renderer.setSprite(std::move(picture));
    renderer.setSize(size);
    // A default layer; callers that need another set it afterwards.
    renderer.setSortingOrder(1);
    return o;
}

engine::BoxCollider2D& box(engine::GameObject& o, engine::Vector2 size, bool trigger) {
    auto& collider = o.addComponent<engine::BoxCollider2D>();
    collider.setSize(size);
    collider.setIsTrigger(trigger);
    return collider;
}

engine::Rigidbody2D& body(engine::GameObject& o, float mass) {
    auto& rigid = o.addComponent<engine::Rigidbody2D>();
    rigid.setMass(mass);
    return rigid;
}

// The box is a trigger, so it reports what enters without stopping it.
engine::GameObject& zone(engine::World& world, std::string name, engine::Vector2 at) {
    engine::GameObject& o = placed(world, std::move(name), "Untagged", at);
    box(o, kZoneSize, true);
    return o;
}

} // namespace paw::scenes::vehicle
