/*
 * Checks the vehicle's roll and sideways speed every frame and loads the end scene when both
 * match.
 */
#include "game/vehicle/earlier/EndGame.hpp"

#include "engine/objects/Transform.hpp"
#include "engine/objects/World.hpp"
#include "engine/physics/Rigidbody2D.hpp"

namespace paw {

namespace {
constexpr float kOnItsBackFrom = 89, kOnItsBackBelow = 190;
} // namespace

void EndGame::update() {
    if (!vehicle) return;
    const float turned = vehicle->transform().localRotationZ();
    auto* body = vehicle->getComponent<engine::Rigidbody2D>();
    // The range is half open: 89 counts, 190 does not. Only horizontal speed is tested, and it
    // must be exactly 0.
    if (turned >= kOnItsBackFrom && turned < kOnItsBackBelow && body && body->velocity().x == 0)
        world().loadScene(endScene);
}

} // namespace paw
