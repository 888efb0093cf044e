/*
 * Finds what lies under the pointer by converting the screen point into the world of the canvas
 * that holds the given transform, then asking physics for a collider there.
 */
#include "game/garden/GardenPointer.hpp"

#include "engine/ui/Canvas.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/objects/GameObject.hpp"
#include "engine/physics/PhysicsWorld2D.hpp"
#include "engine/objects/Transform.hpp"
#include "engine/objects/World.hpp"

namespace paw::gardenPointer {

engine::Vector3 worldPoint(const engine::Transform& inside) {
    const engine::Vector2 screen = engine::World::current().input().mousePosition();
    const engine::Canvas* canvas = engine::Canvas::rootOf(inside.gameObject());
    return canvas ? canvas->screenToWorldPoint(screen) : engine::Vector3(screen);
}

engine::Collider2D* hit(const engine::Transform& inside) {
    return engine::World::current().physics().overlapPoint(worldPoint(inside).xy());
}

// Null counts as untagged, so the result of hit can be passed straight in without a check.
bool tagged(const engine::Collider2D* collider, std::string_view tag) {
    return collider && collider->gameObject().compareTag(tag);
}

} // namespace paw::gardenPointer
