/*
 * Follows the target in lateUpdate, after the frame's updates have moved it, using the offset
 * measured once in start().
 */
#include "game/vehicle/earlier/CameraController2.hpp"

#include "engine/objects/Transform.hpp"

namespace paw {

void CameraController2::start() {
    if (target) offset = transform().position() - target->transform().position();
}

void CameraController2::lateUpdate() {
    if (target) transform().setPosition(target->transform().position() + offset);
}

} // namespace paw
