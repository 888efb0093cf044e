/*
 * Holds the scene values and running state of a camera that follows a creature. The state fields
 * carry a shift or a zoom from one physics step to the next, and the camera stays where it is
 * while playerTransform is empty.
 */
#pragma once

#include "engine/math/Math.hpp"
#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"

namespace paw::engine {
class Camera;
class Rigidbody2D;
class Transform;
} // namespace paw::engine

namespace paw {

// The arena's camera: it follows one creature, looks ahead where it rolls and zooms out with its
// size and with high speed.
class cameraMainPlayer : public engine::Component {
public:
    // ---- set in the scene ----
    float displaceZoomSpeedLimit = 6;
    float displaceZoomSpeedLimitMin = 0.5f;
    // Share of the shift done per second: 0.5 takes two seconds.
    float displaceSpeedFactor = 0.5f;
    float displaceZoomAmountHolderX = 4;
    float smoothSpeed = 0.15f;
    float offsetY = -4;
    float offsetX = 0;
    float playerSizeZoomMulty = 11;
    float zoomSzoomAmount = 0.4f;
    float cameraStartSize = 14;
    float zoomSvelocitySet = 200;
    float speedZoom = 0.5f;
    // Must not be 0, as speedZoom is divided by it.
    int speedZoomInDivider = 2;
    engine::Ref<engine::Camera> cameraGet;

    // ---- state ----
    bool displaceZoomStart = false;
    // The goal, the start and the present value of the sideways shift, in that order.
    float displaceZoomAmountTo = 0, displaceAmountZoomFrom = 0, displaceZoomX = 0;
    float timeDis = 0, timeDisStart = 0;
    engine::Ref<engine::Transform> playerTransform;
    engine::Ref<engine::Rigidbody2D> playerRigidy;
    engine::Vector3 offset, offsetHolder;
    // 1 while the creature is faster than zoomSvelocitySet, else 0; it lets speedZoomStep spot a
    // crossing.
    int interpolateSzoom = 0;
    bool startZooming = false;
    float sizeToZoomTo = 14;
    float zoomCalc = 14;
    float time = 0, timeStart = 0;
    float speedZoomHolder = 0.5f;
    float valueSet = 14;
    float playerVelocityX = 0;

    void requiredReferences(engine::RequiredReferences& refs) const override;
    void onEnable() override;
    void start() override;
    void fixedUpdate() override;

    void defineLeftRightInertiaSpeedZoom(int leftRight);
    void zoomToSizeActualPlayer(float playerSize);
    void zoomToSizeActualPlayerOnStart(float playerSize);
    void resetOnGettingEaten() { setValuesNew(); }
    void setValuesNew();

private:
    void zoomStep();
    void speedZoomStep();
};

} // namespace paw
