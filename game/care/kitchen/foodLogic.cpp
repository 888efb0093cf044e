/*
 * Runs the bag that the player drags and shakes to pour food. startFoodGameOne puts the bag in
 * place, and startFoodGameTwo enables its collider so that pickUp can find it. While the bag is
 * held, lateUpdate keeps it at the pointer, and a repeating timer samples its travel and raises
 * yesMakeIt, which lateUpdate turns into one pour. Letting go stops the sampling and starts a
 * glide back to matchTransform.
 */
#include "game/care/kitchen/foodLogic.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/objects/Camera.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/objects/GameObject.hpp"
#include "engine/physics/PhysicsWorld2D.hpp"
#include "engine/math/Random.hpp"
#include "engine/objects/SpriteRenderer.hpp"
#include "engine/objects/Time.hpp"
#include "engine/objects/Transform.hpp"
#include "game/care/kitchen/CountDropsBowl.hpp"
#include "game/care/kitchen/countFood.hpp"
#include "game/care/kitchen/kitchenLogic.hpp"
#include "game/core/effects/lerpingGlobal.hpp"
#include "game/talk/DogReactsToTalk.hpp"

#include <algorithm>
#include <cmath>

namespace paw {

namespace {
// This is compared with squared distances, so it stands for a real distance of 0.00001 units.
constexpr float kArrived = 1e-10f;

void setActive(const engine::Ref<engine::GameObject>& object, bool on) {
    if (object) object->setActive(on);
}

float distanceSquared(engine::Vector3 a, engine::Vector3 b) {
    const float dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
    return dx * dx + dy * dy + dz * dz;
}
} // namespace

void foodLogic::requiredReferences(engine::RequiredReferences& needs) const {
    needs.need("foodBagParent", foodBagParent);
    needs.need("matchTransform", matchTransform);
    needs.need("ParentFood", ParentFood);
    needs.need("foodBag", foodBag);
    needs.need("bagCollider", bagCollider);
    needs.need("food1", food1);
    needs.need("food2", food2);
    needs.need("CountFood", CountFood);
    needs.need("bowlfoodwaterfull", bowlfoodwaterfull);
    needs.need("countFoodS", countFoodS);
    needs.need("countDropsBowlS", countDropsBowlS);
    needs.need("kitchenLogicS", kitchenLogicS);
    needs.need("dogReactsToTalk", dogReactsToTalk);
}

void foodLogic::onEnable() {
    timeOutInt = 0;
    cancelInvoke("timeoutSound");
    // Each tick permits one shake sound: playShake needs a count above zero and puts it back to
    // zero, so fast shaking can't stack clips.
    invokeRepeating("timeoutSound", timeOutSfx, timeOutSfx, [this] { ++timeOutInt; });
    // The bag can't be grabbed until startFoodGameTwo turns the collider on again.
    bagCollider->setEnabled(false);
    foodBagParent->setPosition(matchTransform->position());
}

void foodLogic::onDisable() {
    cancelInvoke("timeoutSound");
}

void foodLogic::measurePieces() {
    auto* sprite = food1->getComponent<engine::SpriteRenderer>();
    // The absolute value keeps the height positive for a mirrored piece: a sprite 0.5 high at
    // scale -2 gives 1. With no sprite the size is 0, and createDrops then pours without scatter.
    sizeYdrop = sprite ? sprite->size().y * std::abs(food1->transform().lossyScale().y) : 0;
}

// Only records the target and the start time; moveBag does the moving in later frames.
void foodLogic::glideHome() {
    endPositionLerp = matchTransform->position();
    startTime = engine::Time::time();
    startLerping = true;
}

void foodLogic::startFoodGameOne() {
    measurePieces();
    isBeingHeld = false;
    glideHome();
    // The bag is put straight on its glide target, so the next moveBag finds it arrived and ends
    // the glide.
    foodBagParent->setPosition(matchTransform->position());
    dogReactsToTalk->kitchenSay(1, 1);
    setActive(touchEnableDisable, false);
    bowlfoodwaterfull->setActive(true);
}

// Outside the tutorial the kitchen calls this again for each further food item, so everything here
// has to bear being repeated in the middle of a game.
void foodLogic::startFoodGameTwo() {
    startGame = true;
    cancelInvoke("createDrops");
    bagCollider->setEnabled(true);
    measurePieces();
    CountFood->setActive(true);
    countDropsBowlS->setEnabled(false);
    countFoodS->setEnabled(true);
    setActive(touchEnableDisable, false);
    bowlfoodwaterfull->setActive(true);
    ParentFood->gameObject().setActive(true);
    food1->setActive(true);
    food2->setActive(true);
    gameObject().setActive(true);
    foodBag->setTrigger("in");
    glideHome();
}

// Without a camera the raw screen coordinates are returned as they are. Otherwise z is flattened
// to 0, the plane in which the bag and the pieces are placed.
engine::Vector3 foodLogic::pointerWorld() const {
    const engine::Vector2 screen = world().input().mousePosition();
    const engine::Camera* camera = cam ? cam.get() : engine::Camera::main();
    if (!camera) return {screen.x, screen.y, 0};
    const engine::Vector3 at = camera->screenToWorldPoint({screen.x, screen.y, 0});
    return {at.x, at.y, 0};
}

void foodLogic::pickUp() {
    const engine::Vector3 at = pointerWorld();
    const auto hit = world().physics().raycast({at.x, at.y}, {});
    if (!hit || !hit->collider || hit->collider->gameObject().tag() != bagTag) return;
    setHistoryCoord = 0;
    // Picking the bag up is no shake: the travel counts from where it was taken.
    historyX = at.x;
    historyY = at.y;
    kitchenLogicS->goAwayNow();
    dogReactsToTalk->foodsayinstruc();
    isBeingHeld = true;
    startLerping = false;
    foodBag->setTrigger("in");
    foodBag->setBool("Rotate", true);
    cancelInvoke("returnShouldMakeFood");
    // The first sample has no delay; later ones follow every samplePeriod for as long as the bag
    // is held.
    invokeRepeating("returnShouldMakeFood", 0, samplePeriod, [this] { returnShouldMakeFood(); });
}

void foodLogic::release() {
    foodBag->setBool("Rotate", false);
    cancelInvoke("returnShouldMakeFood");
    cancelInvoke("createDrops");
    isBeingHeld = false;
    countFoodS->sayMoreFood();
    foodBag->setTrigger("Out");
    glideHome();
    kitchenLogicS->comeBackNow();
}

// Samples alternate. When setHistoryCoord is 1 the reference point is moved to the bag, so the
// travel is zero and no pour can follow; when it is 0 the travel since that point is tested. With
// historyX at 1.0, a bag at 1.3 has gone 0.3, more than 0.25, and pours, while one at 1.2 does
// not. A pour also moves the reference point.
void foodLogic::returnShouldMakeFood() {
    const engine::Vector3 at = foodBagParent->position();
    if (setHistoryCoord == 1) {
        setHistoryCoord = 0;
        historyX = at.x;
        historyY = at.y;
    } else {
        setHistoryCoord = 1;
    }
    if (std::abs(at.x - historyX) > shakeDistance || std::abs(at.y - historyY) > shakeDistance) {
        historyX = at.x;
        historyY = at.y;
        yesMakeIt = true;
    } else {
        yesMakeIt = false;
    }
}

// With sizeYdrop at 0.4 the first piece appears 0.2 to 0.6 to the right of the pointer and up to
// 0.4 above or below it. The second appears exactly at the pointer, so the two don't start as one
// stack.
void foodLogic::createDrops() {
    random1 = engine::Random::range(-sizeYdrop / 2, sizeYdrop / 2);
    random2 = engine::Random::range(-sizeYdrop, sizeYdrop);
    const engine::Vector3 p = pointerWorld();
    if (food1Fab)
        world()
            .instantiate(food1Fab, ParentFood.get())
            .transform()
            .setPosition({p.x + sizeYdrop + random1, p.y - random2, 0});
    if (food2Fab) world().instantiate(food2Fab, ParentFood.get()).transform().setPosition({p.x, p.y, 0});
}

void foodLogic::moveBag() {
    if (startLerping) {
        // t counts from the start of the glide but is applied to the distance still left, so the
        // bag closes in faster than a straight blend would. At glideSpeed 2, t reaches 1 after
        // half a second and the bag lands exactly on the target.
        const float t = std::clamp(glideSpeed * (engine::Time::time() - startTime), 0.0f, 1.0f);
        const engine::Vector3 from = foodBagParent->position();
        foodBagParent->setPosition(from + (endPositionLerp - from) * t);
        if (distanceSquared(foodBagParent->position(), endPositionLerp) < kArrived) startLerping = false;
    } else if (!isBeingHeld &&
               distanceSquared(foodBagParent->position(), matchTransform->position()) >= kArrived) {
        // A resting bag follows matchTransform when that moves: this frame uses the target
        // recorded earlier and then records the new one, so the bag trails by a frame.
        foodBagParent->setPosition(endPositionLerp);
        endPositionLerp = matchTransform->position();
    }
}

void foodLogic::playShake(const std::string& sound) {
    if (timeOutInt <= 0) return;
    timeOutInt = 0;
    if (lerpingGlobal* effects = lerpingGlobal::Instance()) effects->playOneShotSfx(sound, 1);
}

void foodLogic::shakeSound() {
    turns.follow(foodBagParent->position(), historyX, historyY, extraTravel,
                 [this](bool first) { playShake(first ? shakeEna : shakeDve); });
}

void foodLogic::lateUpdate() {
    const engine::Input& input = world().input();
    if (startGame && input.getMouseButtonDown(0)) pickUp();
    // A press that missed the bag never set isBeingHeld, so its release is ignored.
    if (startGame && isBeingHeld && input.getMouseButtonUp(0)) release();
    moveBag();
    if (!isBeingHeld) return;
    // Placed after moveBag, so the pointer decides where a held bag ends up in this frame.
    foodBagParent->setPosition(pointerWorld());
    if (yesMakeIt) {
        // Many frames can run between two samples; clearing the flag keeps one shake to one pour.
        yesMakeIt = false;
        createDrops();
    }
    shakeSound();
}

// Clearing startGame makes lateUpdate ignore presses until startFoodGameTwo sets it again. The
// kitchen call raises its stop flags too, so a later comeBackNow does nothing.
void foodLogic::cancelTouchFood() {
    kitchenLogicS->cancelAllInvokes();
    startGame = startLerping = yesMakeIt = false;
    isBeingHeld = false;
    foodBag->setTrigger("Out");
    cancelInvoke("returnShouldMakeFood");
    cancelInvoke("createDrops");
}

void foodLogic::stopAllInvokes() {
    cancelInvoke("timeoutSound");
    cancelInvoke("createDrops");
}

} // namespace paw
