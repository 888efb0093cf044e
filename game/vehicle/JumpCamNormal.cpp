/*
 * When a collider tagged "Player" enters, clears changeCam and sets adjustBack in the camera's
 * class-wide state.
 */
#include "game/vehicle/JumpCamNormal.hpp"

#include "engine/physics/Collider2D.hpp"
#include "game/vehicle/CameraController1.hpp"

namespace paw {

void JumpCamNormal::onTriggerEnter2D(engine::Collider2D& other) {
    if (!other.gameObject().compareTag("Player")) return;
    CameraController1::changeCam = false;
    CameraController1::adjustBack = true;
}

} // namespace paw
