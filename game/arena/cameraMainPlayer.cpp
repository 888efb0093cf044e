/*
 * Moves the camera part of the way to its creature at each physics step, then carries on any zoom.
 * Callers start a sideways shift or a zoom by storing a start time and raising a flag, and
 * fixedUpdate does the rest. speedZoomStep comes after zoomStep, so a zoom it starts first shows
 * at the next step.
 */
#include "game/arena/cameraMainPlayer.hpp"

#include "engine/math/Mathf.hpp"
#include "engine/objects/Camera.hpp"
#include "engine/objects/RequiredReferences.hpp"
#include "engine/objects/Time.hpp"
#include "engine/objects/Transform.hpp"
#include "engine/physics/Rigidbody2D.hpp"

#include <cmath>

namespace paw {

void cameraMainPlayer::requiredReferences(engine::RequiredReferences& refs) const {
    refs.need("cameraGet", cameraGet);
}

void cameraMainPlayer::onEnable() {
    setValuesNew();
}

void cameraMainPlayer::start() {
    speedZoomHolder = speedZoom;
}

void cameraMainPlayer::setValuesNew() {
    // The default offsetY of -4 puts the camera 4 above the creature, and -10 keeps it off the
    // creature's plane.
    offset = offsetHolder = {-offsetX, -offsetY, -10};
    speedZoomHolder = speedZoom;
}

void cameraMainPlayer::fixedUpdate() {
    const float now = engine::Time::time();
    if (playerRigidy) playerVelocityX = std::abs(playerRigidy->velocity().x);
    // Between the two speed limits the shift holds still, but its clock runs on.
    if (displaceZoomStart &&
        (playerVelocityX > displaceZoomSpeedLimit || playerVelocityX < displaceZoomSpeedLimitMin)) {
        timeDis = (now - timeDisStart) * displaceSpeedFactor;
        displaceZoomX = displaceAmountZoomFrom +
                        (displaceZoomAmountTo - displaceAmountZoomFrom) * engine::Mathf::clamp01(timeDis);
        offset.x = offsetX + displaceZoomX;
        if (displaceZoomX == displaceZoomAmountTo) displaceZoomStart = false;
    }
    if (playerTransform) {
        engine::Transform& camera = transform();
        // At 0.15 each step closes 15 percent of the remaining gap, so the camera slows as it gets
        // near.
        camera.setPosition(engine::Vector3::lerp(camera.position(), playerTransform->position() + offset,
                                                 engine::Mathf::clamp01(smoothSpeed)));
    }
    zoomStep();
    speedZoomStep();
}

void cameraMainPlayer::zoomStep() {
    if (!startZooming || !cameraGet) return;
    time = (engine::Time::time() - timeStart) * speedZoom;
    const float size = cameraGet->orthographicSize();
    // The share grows with time and applies to the current size, not the size at the start. At a
    // speedZoom of 0.5 it reaches 1 after two seconds, and the size lands on the goal.
    valueSet = size + (zoomCalc - size) * engine::Mathf::clamp01(time);
    cameraGet->setOrthographicSize(valueSet);
    if (valueSet == zoomCalc) startZooming = false;
}

void cameraMainPlayer::speedZoomStep() {
    if (!playerRigidy) return;
    const bool fast = std::abs(playerRigidy->velocity().x) > zoomSvelocitySet;
    // Only a crossing of the speed limit goes on; otherwise the zoom clock would restart at every
    // step.
    if (fast == (interpolateSzoom == 1)) return;
    interpolateSzoom = fast ? 1 : 0;
    // Zooming back in is slower: 0.5 becomes 0.25. With a sizeToZoomTo of 14 the fast goal is
    // 19.6.
    speedZoom = fast ? speedZoomHolder : speedZoom / static_cast<float>(speedZoomInDivider);
    timeStart = engine::Time::time();
    startZooming = true;
    zoomCalc = fast ? sizeToZoomTo + sizeToZoomTo * zoomSzoomAmount : sizeToZoomTo;
}

void cameraMainPlayer::defineLeftRightInertiaSpeedZoom(int leftRight) {
    // 2 shifts towards positive x, 1 towards negative x and 0 back to the middle, starting from
    // the present shift so that nothing jumps.
    if (leftRight >= 0 && leftRight <= 2) {
        displaceZoomAmountTo = leftRight == 2   ? displaceZoomAmountHolderX
                               : leftRight == 1 ? -displaceZoomAmountHolderX
                                                : 0;
        displaceAmountZoomFrom = displaceZoomX;
    }
    timeDisStart = engine::Time::time();
    displaceZoomStart = true;
}

void cameraMainPlayer::zoomToSizeActualPlayer(float playerSize) {
    // With sizeToZoomTo at 14, sizes up to 2.8 are ignored.
    if (playerSize <= sizeToZoomTo / 5) return;
    timeStart = engine::Time::time();
    if (playerSizeZoomMulty * playerSize >= sizeToZoomTo) sizeToZoomTo = playerSizeZoomMulty * playerSize;
    startZooming = true;
}

void cameraMainPlayer::zoomToSizeActualPlayerOnStart(float playerSize) {
    // Size 1 gives 11, so the start size of 14 wins; size 2 gives 22.
    zoomCalc = std::max(playerSizeZoomMulty * playerSize, cameraStartSize);
    sizeToZoomTo = zoomCalc;
    timeStart = engine::Time::time();
    startZooming = true;
}

} // namespace paw
