/*
 * Runs the drag and pour of the water game. startWaterGameTwo opens the game and turns on the
 * jug's collider; from then on lateUpdate reads the mouse button, sends a press to grab and a
 * let-go to release, and in between moves this object with the pointer. While the jug is held, a
 * repeating call named createDrops places drops by the last mousePos. glideCup runs at the end of
 * each lateUpdate and brings the cupwater picture to matchTransform.
 */
#include "game/care/kitchen/waterDrinkLogic.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/objects/Camera.hpp"
#include "engine/objects/GameObject.hpp"
#include "engine/physics/PhysicsWorld2D.hpp"
#include "engine/objects/SpriteRenderer.hpp"
#include "engine/objects/Time.hpp"
#include "engine/objects/Transform.hpp"
#include "game/care/kitchen/CountDropsBowl.hpp"
#include "game/care/kitchen/countFood.hpp"
#include "game/care/kitchen/kitchenLogic.hpp"
#include "game/talk/DogReactsToTalk.hpp"
#include "platform/audio/AudioSourceComponent.hpp"

#include <algorithm>
#include <cmath>

namespace paw {

namespace {
// Compared with a squared distance, so two points count as the same when they are less than
// 0.00001 units apart.
constexpr float kArrived = 1e-10f;

float distanceSquared(engine::Vector3 a, engine::Vector3 b) {
    const float dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
    return dx * dx + dy * dy + dz * dz;
}
} // namespace

// The references named here are used without a null check. touchDisableEnable,
// audioSourceWaterDrop, cupDropFab and cam are left out because the code copes without them.
void waterDrinkLogic::requiredReferences(engine::RequiredReferences& needs) const {
    needs.need("kitchenLogicS", kitchenLogicS);
    needs.need("countDropsBowl", countDropsBowl);
    needs.need("countFoodS", countFoodS);
    needs.need("dogReactsToTalk", dogReactsToTalk);
    needs.need("CounterWater", CounterWater);
    needs.need("bowlfoodwaterfull", bowlfoodwaterfull);
    needs.need("ParentWater", ParentWater);
    needs.need("rotatePivot", rotatePivot);
    needs.need("cupwater", cupwater);
    needs.need("cupDrop", cupDrop);
    needs.need("matchTransform", matchTransform);
    needs.need("jugCollider", jugCollider);
}

void waterDrinkLogic::measure() {
    OffsetX = jugSize.x / Xoffset;
    OffsetY = -jugSize.y / Yoffset;
    auto* sprite = cupDrop->getComponent<engine::SpriteRenderer>();
    // The absolute value keeps the height positive for a drop flipped by a negative scale; without
    // a sprite the height is 0.
    sizeYdrop = sprite ? sprite->size().y * std::abs(cupDrop->transform().lossyScale().y) : 0;
    moveYdrop = -sizeYdrop;
    moveXdrop = sizeYdrop / -3;
    firstTime = false;
}

void waterDrinkLogic::start() {
    // Must be read before the picture is moved to matchTransform below, or the home spot would be
    // lost.
    cupPosition = cupwater->transform().position();
    measure();
    jugCollider->setEnabled(false);
    endPositionLerp = matchTransform->position();
    cupwater->transform().setPosition(endPositionLerp);
}

void waterDrinkLogic::onEnable() {
    isBeingHeld = false;
}

void waterDrinkLogic::StartGameWaterDrink() {
    measure();
    dogReactsToTalk->saywatergameinstruct();
    countDropsBowl->setEnabled(true);
    countFoodS->setEnabled(false);
    cupwater->transform().setPosition(cupPosition);
    if (touchDisableEnable) touchDisableEnable->setActive(false);
    for (engine::GameObject* object : {bowlfoodwaterfull.get(), cupDrop.get(), CounterWater.get()})
        object->setActive(true);
    ParentWater->gameObject().setActive(true);
    rotatePivot->gameObject().setActive(true);
    cupwater->gameObject().setActive(true);
}

void waterDrinkLogic::startWaterGameTwo() {
    startWaterGame = true;
    StartGameWaterDrink();
    // start switched the collider off, so it has to come on here for the ray in grab to find the
    // jug.
    jugCollider->setEnabled(true);
}

engine::Vector2 waterDrinkLogic::pointerWorld() const {
    const engine::Vector2 screen = world().input().mousePosition();
    const engine::Camera* camera = cam ? cam.get() : engine::Camera::main();
    // With neither cam nor a main camera the screen point comes back unconverted.
    if (!camera) return screen;
    const engine::Vector3 at = camera->screenToWorldPoint({screen.x, screen.y, 0});
    return {at.x, at.y};
}

void waterDrinkLogic::grab() {
    mousePos = pointerWorld();
    const auto hit = world().physics().raycast(mousePos, {});
    // A press on anything not tagged CupWater changes nothing but mousePos.
    if (!hit || !hit->collider || hit->collider->gameObject().tag() != jugTag) return;
    // Ends a glide still running from the last release, which would otherwise go on while the jug
    // is held.
    startLerping = false;
    kitchenLogicS->goAwayNowWater();
    isBeingHeld = true;
    rotatePivot->setTrigger("Open");
    cupwater->setTrigger("Ok");
    cupwater->setBool("Rotate", true);
    // Cancelled first so that two streams never run under the same name.
    cancelInvoke("createDrops");
    invokeRepeating("createDrops", firstDropDelay, dropPeriod, [this] { createDrops(); });
    if (audioSourceWaterDrop) audioSourceWaterDrop->play();
}

void waterDrinkLogic::release() {
    const engine::Vector3 at = transform().position();
    // The edges count as inside. A jug let go at x = -22 is past minX and goes to cupPosition; at
    // x = -10, y = 5 it stays where it is.
    if (at.x < minX || at.x > maxX || at.y < minY || at.y > maxY) transform().setPosition(cupPosition);
    stopAllInvokes();
    cupwater->setBool("Rotate", false);
    isBeingHeld = false;
    rotatePivot->setTrigger("Close");
    cupwater->setTrigger("Back");
    countDropsBowl->callDogSayMoreWater();
    kitchenLogicS->comeBackNowWater();
    // glideCup measures its progress from this moment.
    startTime = engine::Time::time();
    startLerping = true;
}

void waterDrinkLogic::createDrops() {
    if (!cupDropFab) return;
    engine::GameObject& drop = world().instantiate(cupDropFab, ParentWater.get());
    // With offsets 0.5 and -0.5 and a drop 0.3 high, a pointer at (-10, 5) puts the drop at
    // (-10.9, 5.3).
    drop.transform().setPosition({mousePos.x - 2 * OffsetX - moveXdrop, mousePos.y - moveYdrop, 0});
    drop.transform().setRotationZ(0);
}

void waterDrinkLogic::stopAllInvokes() {
    if (audioSourceWaterDrop) audioSourceWaterDrop->stop();
    cancelInvoke("createDrops");
}

void waterDrinkLogic::glideCup() {
    engine::Transform& picture = cupwater->transform();
    if (startLerping) {
        // At glideSpeed 2, t is 0.5 after a quarter of a second and 1 after half a second. Each
        // frame covers that share of the way still left, so the last step lands on the target.
        const float t = std::clamp((engine::Time::time() - startTime) * glideSpeed, 0.0f, 1.0f);
        const engine::Vector3 from = picture.position();
        picture.setPosition(from + (endPositionLerp - from) * t);
        if (distanceSquared(picture.position(), endPositionLerp) < kArrived) startLerping = false;
    } else if (distanceSquared(picture.position(), matchTransform->position()) >= kArrived) {
        // With no glide running, the picture takes the target read earlier and only then reads a
        // new one, so it trails a moving matchTransform by a frame.
        picture.setPosition(endPositionLerp);
        endPositionLerp = matchTransform->position();
    }
}

void waterDrinkLogic::lateUpdate() {
    const engine::Input& input = world().input();
    if (startWaterGame && input.getMouseButtonDown(0)) grab();
    // Tested after the press, so a press and let-go within one frame still end the hold.
    if (startWaterGame && isBeingHeld && input.getMouseButtonUp(0)) release();
    if (isBeingHeld) {
        mousePos = pointerWorld();
        transform().setLocalPosition({mousePos.x - OffsetX, mousePos.y - OffsetY, 0});
    }
    glideCup();
}

} // namespace paw
