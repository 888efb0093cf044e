/*
 * Makes the pieces that the bathroom's games are assembled from. A tool is a shown part with a
 * tag, a body and a touch trigger added; a zone is a bare trigger box without a picture. Callers
 * add their game logic and animators to what they get back.
 */
#include "scenes/home/care/HomeBathroomParts.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/animation/AnimatorControllerBuilder.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/objects/Camera.hpp"
#include "engine/objects/GameObject.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/objects/SpriteRenderer.hpp"
#include "engine/objects/Transform.hpp"
#include "engine/objects/World.hpp"
#include "game/pet/toys/toyPicture.hpp"
#include "game/talk/DogReactsToTalk.hpp"

namespace paw::scenes::home {

namespace {
constexpr engine::Color kUnseen{0, 0, 0, 0};
} // namespace

// The sprite renderer is given its size before the picture is attached. The picture component must
// exist after spritePicture, since its camera is set straight away; that camera is what ties the
// part to the bathroom's view.
engine::GameObject& shownPart(const Bathroom& b, std::string name, engine::Transform* parent,
                              engine::Vector2 at, engine::Vector2 size, std::string sprite) {
    engine::GameObject& o = worldObject(b.world, std::move(name), parent, at);
    auto& shape = o.addComponent<engine::SpriteRenderer>();
    shape.setSize(size);
    shape.setColor(kUnseen);
    spritePicture(b.kit, o, size, std::move(sprite));
    o.getComponent<toyPicture>()->cam = &b.cam;
    return o;
}

// The collider takes the same size as the picture, so the whole picture can be pressed. Being a
// trigger, it reports contact without pushing, and frozen rotation keeps the tool upright while it
// is moved.
engine::GameObject& toolPart(const Bathroom& b, std::string name, std::string_view tag, engine::Vector2 at,
                             engine::Vector2 size, std::string sprite) {
    engine::GameObject& o = shownPart(b, std::move(name), &b.root, at, size, std::move(sprite));
    o.setTag(std::string(tag));
    o.getComponent<engine::SpriteRenderer>()->setSortingOrder(kToolOrder);
    auto& body = o.addComponent<engine::Rigidbody2D>();
    body.setGravityScale(0);
    body.setConstraints(engine::RigidbodyConstraints2D::FreezeRotation);
    auto& touch = o.addComponent<engine::BoxCollider2D>();
    touch.setSize(size);
    touch.setIsTrigger(true);
    return o;
}

engine::GameObject& zonePart(const Bathroom& b, std::string name, std::string_view tag, engine::Vector2 at,
                             engine::Vector2 size) {
    engine::GameObject& o = worldObject(b.world, std::move(name), &b.root, at);
    // The position is set again because worldObject takes only x and y, and the zone also needs
    // its depth.
    o.transform().setLocalPosition({at.x, at.y, kZoneZ});
    o.setTag(std::string(tag));
    auto& box = o.addComponent<engine::BoxCollider2D>();
    box.setSize(size);
    box.setIsTrigger(true);
    return o;
}

// The triggers and bools are declared as parameters only. No transition uses them, so the animator
// stays in idle whichever of them is set.
engine::Animator& withTriggers(engine::GameObject& o, std::initializer_list<const char*> triggers,
                               std::initializer_list<const char*> bools) {
    engine::AnimatorController::Builder c;
    c.state("idle", 1, true);
    for (const char* t : triggers)
        c.trigger(t);
    for (const char* name : bools)
        c.boolParameter(name);
    return o.addComponent<engine::Animator>(c.build());
}

} // namespace paw::scenes::home
