/*
 * Casts a ray along positive x from this object on every physics step and shows or hides levels2
 * by the tag of what it hits.
 */
#include "game/vehicle/earlier/raycastCheckIfHitMatch.hpp"

#include "engine/objects/Transform.hpp"
#include "engine/objects/World.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/physics/PhysicsWorld2D.hpp"

namespace paw {

void raycastCheckIfHitMatch::fixedUpdate() {
    const engine::Vector3 at = transform().position();
    const auto hit = world().physics().raycast({at.x, at.y}, {1, 0});
    if (!hit || !hit->collider || !levels2) return;
    const std::string& tag = hit->collider->gameObject().tag();
    // Part of the tag is enough, and "Floor" is tested first. A miss or another tag leaves levels2
    // as it was.
    if (tag.find("Floor") != std::string::npos)
        levels2->setActive(true);
    else if (tag.find("Vehicle") != std::string::npos)
        levels2->setActive(false);
}

} // namespace paw
