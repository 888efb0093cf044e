#pragma once

#include "engine/math/Math.hpp"

#include <functional>
#include <string>

namespace paw {
class activateBreedTouch;
class PlayAreaBody;
class RandomEventsLogic;
} // namespace paw

namespace paw::engine {
class Camera;
class GameObject;
class Rigidbody2D;
class Transform;
class World;
} // namespace paw::engine

namespace paw::scenes::home {

// What the builders of the room's toys and the small pets share: world objects with a body and a
// collider whose picture shows on a screen canvas (ToyParts.cpp).
struct ToyKit {
    engine::World& world;
    engine::Transform& pictures; // the screen canvas
    activateBreedTouch* rig = nullptr;
    RandomEventsLogic* events = nullptr;
};

enum class Shape { Box, Circle };

// A room's own play area (the kitchen's, the bathroom's): its screen canvas at that order, the
// camera that shows the play area's world (x -21 .. -2, y 1 .. 12.5) and the area's root.
struct PlayArea {
    engine::GameObject& canvas;
    engine::Camera& cam;
    engine::Transform& root;
};
// "<room>Game", "<room>Camera" and "<room>PlayArea".
PlayArea playArea(engine::World& world, const std::string& room, int order);
// The pet's body in the play area, in step with the rig's, live while `liveWith` shows
// (game/pet/touch/PlayAreaBody).
PlayAreaBody& playAreaBody(engine::World& world, engine::Transform& parent, activateBreedTouch* rig,
                           engine::GameObject& liveWith);

// A plain world object at a local position.
engine::GameObject& worldObject(engine::World& world, std::string name, engine::Transform* parent,
                                engine::Vector2 at);
// The panel that shows an object on the screen canvas.
engine::GameObject& picture(const ToyKit& kit, engine::GameObject& of, engine::Vector2 size,
                            engine::Color color);
// The same panel showing the object's picture.
engine::GameObject& spritePicture(const ToyKit& kit, engine::GameObject& of, engine::Vector2 size,
                                  std::string sprite);
// A dynamic body with one collider of that size and its picture.
engine::Rigidbody2D& toyBody(const ToyKit& kit, std::string name, engine::Transform& parent,
                             engine::Vector2 at, engine::Vector2 size, Shape shape, engine::Color color,
                             float mass);
// A collider that stays where it is: floor, walls, the bag.
engine::GameObject& wall(engine::World& world, std::string name, std::string tag, engine::Transform& parent,
                         engine::Vector2 at, engine::Vector2 size);
// Press and release on the object's collider.
void onPress(engine::GameObject& object, std::function<void()> down, std::function<void()> up);

} // namespace paw::scenes::home
