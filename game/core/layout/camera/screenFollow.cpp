/*
 * Copies the target's projected screen point and its z turn to this object after the frame's
 * updates, and leaves the object where it is while the target or main camera is absent.
 */
#include "game/core/layout/camera/screenFollow.hpp"

#include "engine/objects/Camera.hpp"
#include "engine/objects/GameObject.hpp"
#include "engine/objects/Transform.hpp"

namespace paw {

void screenFollow::lateUpdate() {
    engine::Camera* camera = engine::Camera::main();
    if (!target || !camera) return;
    const engine::Vector3 screen = camera->worldToScreenPoint(target->transform().position());
    transform().setPosition({screen.x, screen.y, 0});
    transform().setRotationZ(target->transform().rotationZ());
}

} // namespace paw
