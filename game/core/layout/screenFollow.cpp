/*
 * Places this object at the target's projected screen point with the target's z turn, late in each
 * frame, and skips the frame without a target or main camera.
 */
#include "game/core/layout/screenFollow.hpp"

#include "engine/Camera.hpp"
#include "engine/GameObject.hpp"
#include "engine/Transform.hpp"

namespace paw {

void screenFollow::lateUpdate() {
    engine::Camera* camera = engine::Camera::main();
    if (!target || !camera) return;
    const engine::Vector3 screen = camera->worldToScreenPoint(target->transform().position());
    transform().setPosition({screen.x, screen.y, 0});
    transform().setRotationZ(target->transform().rotationZ());
}

} // namespace paw
