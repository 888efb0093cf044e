#pragma once

#include "engine/math/Math.hpp"

#include <string>

namespace paw::engine {
class BoxCollider2D;
class GameObject;
class Rigidbody2D;
class World;
} // namespace paw::engine

// The small makings every course piece is built of.
namespace paw::scenes::vehicle {

engine::GameObject& placed(engine::World& world, std::string name, std::string tag, engine::Vector2 at,
                           engine::GameObject* parent = nullptr);
engine::GameObject& withSprite(engine::GameObject& o, std::string picture, engine::Vector2 size);
engine::BoxCollider2D& box(engine::GameObject& o, engine::Vector2 size, bool trigger);
engine::Rigidbody2D& body(engine::GameObject& o, float mass);
// A trigger zone across the road.
engine::GameObject& zone(engine::World& world, std::string name, engine::Vector2 at);

} // namespace paw::scenes::vehicle
