#include "game/cloud/gifts/naughtyItemSpot.hpp"

#include "engine/objects/Camera.hpp"
#include "engine/objects/Transform.hpp"
#include "engine/objects/World.hpp"
#include "engine/ui/UiQuery.hpp"
#include "game/care/accidents/poopPickUp.hpp"

#include <cmath>

namespace paw {

poopPickUp* naughtyItemSpot::poo() const {
    return body ? body->getComponent<poopPickUp>() : nullptr;
}

// Out of the outdoors the poo takes no touch where the other rooms are.
void naughtyItemSpot::onEnable() {
    if (body) body->setActive(true);
}

void naughtyItemSpot::onDisable() {
    if (body && !body->isDestroyed()) body->setActive(false);
}

void naughtyItemSpot::update() {
    // Binned, the body is gone: so is its place on the lawn.
    if (!body) {
        world().destroy(gameObject());
        return;
    }
    if (const poopPickUp* held = poo(); held && held->isBeingHeld) pickedUp_ = true;
    if (!pickedUp_) keepBodyHere();
}

void naughtyItemSpot::keepBodyHere() {
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) return;
    const engine::Vector2 screen = engine::UiQuery::screenCenterOf(gameObject());
    const engine::Vector3 at = camera->screenToWorldPoint({screen.x, screen.y, 0});
    body->transform().setPosition({at.x, at.y, 0});
    // A mega poo is bigger on the lawn, and so is what the bin has to swallow.
    const float scale = std::abs(transform().localScale().x);
    body->transform().setLocalScale({scale, scale, 1});
}

void naughtyItemSpot::onDestroy() {
    if (body && !body->isDestroyed()) world().destroy(*body);
}

} // namespace paw
