/*
 * A night zone enables the camera's animator and sets the shared isNight; a day zone acts only
 * while that flag is set.
 */
#include "game/vehicle/scenery/dayNightLogic.hpp"

#include "engine/animation/Animator.hpp"

namespace paw {

void dayNightLogic::onVehicleEnter() {
    if (setNight) {
        if (cameraAnim) cameraAnim->setEnabled(true);
        isNight = true;
    } else if (isNight) {
        if (cameraAnim) cameraAnim->setTrigger("normal");
        isNight = false;
    }
}

} // namespace paw
