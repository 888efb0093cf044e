/*
 * Shared builders for toys and play areas, in which physics and looks are kept apart. An object
 * with its body and collider lives in the world, while its panel lives on a screen canvas; a
 * toyPicture on the object links the two. The play-area camera's place and size also define the
 * scale between the play area and the pet's world, so changing them moves both the view and the
 * conversions.
 */
#include "scenes/home/ToyParts.hpp"

#include "scenes/common/UiParts.hpp"
#include "scenes/home/pet/PetPlace.hpp"

#include "engine/physics/BoxCollider2D.hpp"
#include "engine/objects/Camera.hpp"
#include "engine/physics/CircleCollider2D.hpp"
#include "engine/objects/GameObject.hpp"
#include "engine/objects/MouseRelay.hpp"
#include "engine/physics/PhysicsWorld2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/objects/Transform.hpp"
#include "engine/objects/World.hpp"
#include "game/pet/touch/PlayAreaBody.hpp"
#include "game/pet/touch/activateBreedTouch.hpp"
#include "game/pet/toys/toyPicture.hpp"

namespace paw::scenes::home {

namespace {
// Both rooms' play areas lie at the same place of the world, seen the same way.
constexpr engine::Vector3 kPlayCameraAt{-12.5f, 6.75f, -10};
// An orthographic size is half the view's height, so the camera shows 12.5 units from bottom to
// top.
constexpr float kPlayCameraSize = 6.25f;
// Play-area units per unit of the pet's world: the two views are matched by height.
constexpr float kPlayPerPetUnit = 2 * kPlayCameraSize / kPetWorldHeight;
} // namespace

// The room's name is the prefix of all three objects, so each room needs a different one.
PlayArea playArea(engine::World& world, const std::string& room, int order) {
    engine::GameObject& canvas = ui::canvas(world, room + "Game", order);
    engine::GameObject& camObject = world.createObject(room + "Camera");
    camObject.transform().setPosition(kPlayCameraAt);
    auto& cam = camObject.addComponent<engine::Camera>();
    cam.setOrthographicSize(kPlayCameraSize);
    return {canvas, cam, world.createObject(room + "PlayArea").transform()};
}

// Measures from the camera's place, then scales. The camera's own point becomes (0, 0), and y 13,
// which is 6.25 above it, becomes half of kPetWorldHeight. Depth is dropped.
engine::Vector3 petWorldOf(engine::Vector3 playAreaPlace) {
    return {(playAreaPlace.x - kPlayCameraAt.x) / kPlayPerPetUnit,
            (playAreaPlace.y - kPlayCameraAt.y) / kPlayPerPetUnit, 0};
}

PlayAreaBody& playAreaBody(engine::World& world, engine::Transform& parent, activateBreedTouch* rig,
                           engine::GameObject& liveWith) {
    engine::GameObject& o = world.createObject("Body", &parent);
    o.setTag("Body");
    // Drops meet it; presses and rays go on to the bag and the jug in front of the pet.
    o.setLayer(engine::PhysicsWorld2D::ignoreRaycastLayer);
    auto& area = o.addComponent<engine::BoxCollider2D>();
    // As a trigger it reports what touches it without pushing it away.
    area.setIsTrigger(true);
    auto& body = o.addComponent<PlayAreaBody>();
    body.activateBreedTouchS = rig;
    body.area = &area;
    body.liveWith = &liveWith;
    // Origin and scale are the same pair petWorldOf uses, so the body can turn pet places into
    // play-area places.
    body.petOrigin = kPlayCameraAt.xy();
    body.playPerPetUnit = kPlayPerPetUnit;
    return body;
}

engine::GameObject& worldObject(engine::World& world, std::string name, engine::Transform* parent,
                                engine::Vector2 at) {
    engine::GameObject& o = world.createObject(std::move(name), parent);
    o.transform().setLocalPosition({at.x, at.y, 0});
    return o;
}

engine::GameObject& picture(const ToyKit& kit, engine::GameObject& of, engine::Vector2 size,
                            engine::Color color) {
    // The panel is not a child of the object but takes its name, so a search by name can meet
    // either one. The trash bin renames its panel for this reason.
    engine::GameObject& look = ui::withPanel(ui::box(kit.world, of.name(), kit.pictures, size, {}), color);
    look.setActive(false);
    auto& follow = of.addComponent<toyPicture>();
    follow.picture = &look;
    follow.size = size;
    return look;
}

engine::GameObject& spritePicture(const ToyKit& kit, engine::GameObject& of, engine::Vector2 size,
                                  std::string sprite) {
    // White leaves the sprite's own colours untinted.
    return ui::withPicture(picture(kit, of, size, engine::Color::white()), std::move(sprite));
}

// A circle takes its radius from the width alone: a size of 0.5 by 0.8 gives radius 0.25, while
// the picture still uses both numbers.
engine::Rigidbody2D& toyBody(const ToyKit& kit, std::string name, engine::Transform& parent,
                             engine::Vector2 at, engine::Vector2 size, Shape shape, engine::Color color,
                             float mass) {
    engine::GameObject& o = worldObject(kit.world, name, &parent, at);
    auto& body = o.addComponent<engine::Rigidbody2D>();
    body.setMass(mass);
    if (shape == Shape::Circle)
        o.addComponent<engine::CircleCollider2D>().setRadius(size.x / 2);
    else
        o.addComponent<engine::BoxCollider2D>().setSize(size);
    picture(kit, o, size, color);
    return body;
}

// Adds no rigid body; a caller that wants one adds it, as the poop floor does with a static body.
engine::GameObject& wall(engine::World& world, std::string name, std::string tag, engine::Transform& parent,
                         engine::Vector2 at, engine::Vector2 size) {
    engine::GameObject& o = worldObject(world, std::move(name), &parent, at);
    o.setTag(std::move(tag));
    o.addComponent<engine::BoxCollider2D>().setSize(size);
    return o;
}

// Adds only the relay, so the object must bring its own collider.
void onPress(engine::GameObject& object, std::function<void()> down, std::function<void()> up) {
    auto& relay = object.addComponent<engine::MouseRelay>();
    relay.down = std::move(down);
    relay.up = std::move(up);
}

} // namespace paw::scenes::home
