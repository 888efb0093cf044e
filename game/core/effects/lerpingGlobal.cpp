/*
 * Starts timed motions for other code and converts between UI and world positions. Each start call
 * instantiates the motion template under this service and hands the work to the new lerpObject,
 * which runs and removes itself; the destroyAll calls end motions early by walking the service's
 * children. The position helpers change no objects: they go through screen pixels and the main
 * camera, with a fallback when there is none.
 */
#include "game/core/effects/lerpingGlobal.hpp"

#include "engine/objects/Camera.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/objects/World.hpp"
#include "game/core/effects/lerpObject.hpp"
#include "game/core/flow/GameManager.hpp"
#include "game/core/hub/PersistentService.hpp"

#include <spdlog/spdlog.h>

#include <vector>

namespace paw {

using engine::GameObject;
using engine::Transform;
using engine::Vector3;

void lerpingGlobal::awake() {
    claimInstance(_instance, *this);
}

void lerpingGlobal::onDestroy() {
    releaseInstance(_instance, *this);
}

// ---- motions ----

lerpObject* lerpingGlobal::newMotion(bool following) {
    if (!lerpObjectPrefab) {
        spdlog::error("lerpingGlobal.newMotion: no motion template is set");
        return nullptr;
    }
    // Under the service, so a motion outlives the scene it was started in.
    GameObject& motion = world().instantiate(lerpObjectPrefab, &transform());
    // destroyAllContinousLerps finds its motions by this tag alone.
    if (following) motion.setTag(std::string(effectNames::followingMotionTag));
    // This may be null if the template lacks a lerpObject, so callers test the result before
    // starting.
    return motion.getComponent<lerpObject>();
}

void lerpingGlobal::startLerpingNewObject(GameObject* objectToMove, Vector3 startPos, Vector3 endPos,
                                          float xDispo, float yDispo, float lerpTime) {
    if (auto* m = newMotion(false))
        m->startLerpingObject(objectToMove, startPos, endPos, xDispo, yDispo, lerpTime);
}

void lerpingGlobal::startLerpingNewObjectDestroy(GameObject* objectToMove, Vector3 startPos, Vector3 endPos,
                                                 float xDispo, float yDispo, float lerpTime) {
    if (auto* m = newMotion(false))
        m->startLerpingObjectDestroy(objectToMove, startPos, endPos, xDispo, yDispo, lerpTime);
}

void lerpingGlobal::startLerpingNewObjectLocalPosition(GameObject* objectToMove, Vector3 startPos,
                                                       Vector3 endPos, float xDispo, float yDispo,
                                                       float lerpTime) {
    if (auto* m = newMotion(false))
        m->startLerpingObjectLocalPosition(objectToMove, startPos, endPos, xDispo, yDispo, lerpTime);
}

void lerpingGlobal::startLerpingNewObjectContinous(GameObject* objectToMove, Vector3 startPos,
                                                   Transform* transThis, float xDispo, float yDispo,
                                                   bool destroyLerp, float lerpTime) {
    if (auto* m = newMotion(true))
        m->startLerpingObjectContinous(objectToMove, startPos, transThis, xDispo, yDispo, destroyLerp,
                                       lerpTime);
}

void lerpingGlobal::goToThisPositionWithWorldOffset(GameObject* objectToLerp, GameObject* passIT,
                                                    float offsetX, float offsetY, float lerpSpeed) {
    if (!passIT) return;
    // The target's position is read once, here; if it moves afterwards, the motion still ends at
    // the old place. A following motion is the one that tracks.
    goToThisPositionVectorWithWorldOffset(objectToLerp, passIT->transform().position(), offsetX, offsetY,
                                          lerpSpeed);
}

void lerpingGlobal::goToThisPositionVectorWithWorldOffset(GameObject* objectToLerp, Vector3 passIT,
                                                          float offsetX, float offsetY, float lerpSpeed) {
    // The position is read below, so null has to stop here. The startLerping calls can take null,
    // because begin then discards the new motion.
    if (!objectToLerp) return;
    startLerpingNewObject(objectToLerp, objectToLerp->transform().position(), passIT, offsetX, offsetY,
                          lerpSpeed);
}

void lerpingGlobal::goToThisPositionVectorWithWorldOffsetStartOffsetToo(GameObject* objectToLerp,
                                                                        Vector3 passIT, float offsetX,
                                                                        float offsetY, float lerpSpeed) {
    if (!objectToLerp) return;
    const Vector3 at = objectToLerp->transform().position();
    // The start is scaled from the world origin: an object at (2, -4) jumps to (3, -6) and travels
    // from there.
    startLerpingNewObject(objectToLerp, {at.x * 1.5f, at.y * 1.5f, at.z}, passIT, offsetX, offsetY,
                          lerpSpeed);
}

void lerpingGlobal::goToThisPositionVectorWithWorldOffsetContinous(GameObject* objectToLerp,
                                                                   Vector3 /*passIT*/, Transform* transThis,
                                                                   float offsetX, float offsetY,
                                                                   bool destroyLerp, float lerpSpeed) {
    if (!objectToLerp) return;
    // The vector argument is ignored; transThis alone gives the target.
    startLerpingNewObjectContinous(objectToLerp, objectToLerp->transform().position(), transThis, offsetX,
                                   offsetY, destroyLerp, lerpSpeed);
}

void lerpingGlobal::destroyAllContinousLerps() {
    // Ending a motion leaves its object where it was last placed, still short of the target if the
    // motion was under way.
    for (Transform* child : transform().children())
        if (child->gameObject().compareTag(effectNames::followingMotionTag))
            world().destroy(child->gameObject());
}

void lerpingGlobal::destroyAllLerpsBeCarefull() {
    // This takes in following motions too, and the component test spares the service's other
    // children. A motion started with the Destroy variant no longer destroys its object once it is
    // cancelled here.
    for (Transform* child : transform().children())
        if (child->getComponent<lerpObject>()) world().destroy(child->gameObject());
}

// ---- positions ----

namespace {
bool either(lerpingGlobal::uiPositions a, lerpingGlobal::uiPositions b, lerpingGlobal::uiPositions edge) {
    // The order of the two anchors does not matter: Left with Top equals Top with Left.
    return a == edge || b == edge;
}
} // namespace

Vector3 lerpingGlobal::convertUiToWorldValues(const engine::Canvas& canvas,
                                              const engine::RectTransform& UItransform, uiPositions position,
                                              uiPositions position2, float extraX, float extraY) const {
    using P = uiPositions;
    Vector3 result = UItransform.position();
    engine::Camera* camera = engine::Camera::main();
    if (!camera) {
        spdlog::warn(
            "lerpingGlobal.convertUiToWorldValues: no main camera; the element's own position is used");
        return {result.x + extraX, result.y + extraY, result.z};
    }
    const engine::Rect rect = UItransform.rect();
    // The rect is in canvas units and the scale factor turns it into pixels: a width of 200 at 1.5
    // puts each side 150 pixels from the centre.
    const float f = canvas.scaleFactor();
    // Under an overlay canvas the element's position is already in screen pixels.
    const engine::Canvas* root = engine::Canvas::rootOf(UItransform.gameObject());
    // The render mode comes from the root canvas above the element, while the scale comes from the
    // canvas passed in.
    const bool overlay = root && root->renderMode() == engine::Canvas::RenderMode::ScreenSpaceOverlay;
    Vector3 s = overlay ? Vector3{result.x, result.y, 0} : camera->worldToScreenPoint(result);
    // Without this, an overlay element with no edge asked for would return pixels as if they were
    // world units.
    if (overlay) result = camera->screenToWorldPoint({s.x, s.y, 0});
    // s keeps each shift, so edges add up to a corner: from a centre of (400, 300), Left and Top
    // on a 200 by 100 element at scale 1 give (300, 350). Opposite edges cancel out and give the
    // centre again.
    if (either(position, position2, P::Left)) {
        s.x -= rect.width * f / 2;
        result = camera->screenToWorldPoint({s.x, s.y, 0});
    }
    if (either(position, position2, P::Right)) {
        s.x += rect.width * f / 2;
        result = camera->screenToWorldPoint({s.x, s.y, 0});
    }
    const bool top = either(position, position2, P::Top);
    const bool bottom = either(position, position2, P::Bottom);
    if (top) s.y += rect.height * f / 2;
    if (bottom) s.y -= rect.height * f / 2;
    if (top || bottom) result = camera->screenToWorldPoint({s.x, s.y, 0});
    // The extras are added after the conversion, so they are world units, not pixels.
    return {result.x + extraX, result.y + extraY, result.z};
}

Vector3 lerpingGlobal::getUiWorldPosition(const engine::Canvas& canvas, uiPositions position,
                                          uiPositions position2, float extraX, float extraY, float WorldSizeX,
                                          float WorldSizeY, float scaleObject) const {
    using P = uiPositions;
    engine::Camera* camera = engine::Camera::main();
    // The canvas's camera sets the pixel size to anchor against, while the main camera does the
    // conversion.
    const engine::Camera* canvasCamera = canvas.worldCamera() ? canvas.worldCamera() : camera;
    if (!camera || !canvasCamera) {
        spdlog::warn("lerpingGlobal.getUiWorldPosition: no camera");
        return {extraX, extraY, 0};
    }
    const auto w = static_cast<float>(canvasCamera->pixelWidth());
    const auto h = static_cast<float>(canvasCamera->pixelHeight());
    // Center has to be named for an axis to fall in the middle. On a 1920 by 1080 view, Top with
    // Center gives pixel (960, 1080), but Top given twice gives (0, 1080).
    const bool noCenter = position != P::Center && position2 != P::Center;
    float x = w / 2;
    if (either(position, position2, P::Right))
        x = w;
    else if (either(position, position2, P::Left) || noCenter)
        x = 0;
    float y = h / 2;
    if (either(position, position2, P::Bottom))
        y = 0;
    else if (either(position, position2, P::Top))
        y = h;
    else if (noCenter)
        y = 0;
    Vector3 p = camera->screenToWorldPoint({x, y, 0});
    // Half the object's scaled size pulls it inward so that its side, not its centre, meets the
    // edge: a width of 2 at scale 0.5 moves a left anchor at -8 to -7.5.
    const float halfX = WorldSizeX / 2 * scaleObject;
    const float halfY = WorldSizeY / 2 * scaleObject;
    bool edge = false;
    if (either(position, position2, P::Left)) p.x += halfX, edge = true;
    if (either(position, position2, P::Right)) p.x -= halfX, edge = true;
    if (either(position, position2, P::Top)) p.y -= halfY, edge = true;
    if (either(position, position2, P::Bottom)) p.y += halfY, edge = true;
    // An edge anchor puts the point on the z = 0 plane; without one, the z from the conversion
    // stays.
    if (edge) p.z = 0;
    // The extras are not mirrored: a positive extraX moves right even from the Right anchor, which
    // is towards the outside.
    p.x += extraX;
    p.y += extraY;
    spdlog::debug("lerpingGlobal.getUiWorldPosition: anchors {} {}, size {}x{} at {} gives ({}, {}, {})",
                  static_cast<int>(position), static_cast<int>(position2), WorldSizeX, WorldSizeY,
                  scaleObject, p.x, p.y, p.z);
    return p;
}

Vector3 lerpingGlobal::convertUiToWorldPosition(const GameObject& uiObject) const {
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return uiObject.transform().position();
    Vector3 screen = camera->worldToScreenPoint(uiObject.transform().position());
    // Replacing the depth moves the point onto the near plane while it keeps its place on screen.
    screen.z = camera->nearClipPlane();
    return camera->screenToWorldPoint(screen);
}

engine::Camera* lerpingGlobal::getCameraForCurrentScene() const {
    // In MainActivity the overlay camera is preferred; if the object or its camera is not found,
    // this falls through to the main camera as in other scenes.
    if (GameManager::getCurrentScene() == static_cast<int>(GameManager::sceneName::MainActivity))
        if (GameObject* overlay = world().find(effectNames::overlayCamera))
            if (auto* camera = overlay->getComponent<engine::Camera>()) return camera;
    return engine::Camera::main();
}

void lerpingGlobal::enableCanvas() {
    if (canvasRpgStatsGlobal_NOFF) canvasRpgStatsGlobal_NOFF->setActive(true);
}

void lerpingGlobal::disableCanvas() {
    // The shared canvas is switched off only when empty, so one user closing does not hide what
    // another still has on it. A caller's own children must be gone before the call, or the canvas
    // stays on.
    if (canvasRpgStatsGlobal_NOFF && canvasRpgStatsGlobal_NOFF->childCount() == 0)
        canvasRpgStatsGlobal_NOFF->setActive(false);
}

} // namespace paw
