#include "game/core/behaviours/input/TouchPoint.hpp"

#include "engine/objects/Camera.hpp"
#include "engine/physics/PhysicsWorld2D.hpp"
#include "engine/objects/World.hpp"

namespace paw::touchPoint {

namespace {
engine::Vector2 pointer() {
    return engine::World::current().input().mousePosition();
}
} // namespace

engine::Vector3 worldPoint() {
    engine::Camera* camera = engine::Camera::main();
    return camera ? camera->screenToWorldPoint(pointer()) : engine::Vector3(pointer());
}

engine::Collider2D* hit() {
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return nullptr;
    engine::Ray ray = camera->screenPointToRay(pointer());
    auto found = engine::World::current().physics().raycast(ray.origin.xy(), ray.direction.xy());
    return found ? found->collider : nullptr;
}

} // namespace paw::touchPoint
