/*
 * Moves one garden tool with the finger and plays its exit once it has been left alone. A press on
 * the collider tagged tagObject raises moveObject, lateUpdate then follows the pointer for as long
 * as the flag stands, and the release clears it and starts the timer that ends in disableItem.
 */
#include "game/garden/simpleMoveItem.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/objects/GameObject.hpp"
#include "engine/ui/RectTransform.hpp"
#include "game/garden/GardenPointer.hpp"
#include "game/garden/floweTouchLogic.hpp"

namespace paw {

namespace {
constexpr engine::Vector2 kComeInAt{500, 0};
constexpr std::string_view kLeaveTimer = "disableItem";
} // namespace

void simpleMoveItem::onEnable() {
    if (moveThisTrans) moveThisTrans->setAnchoredPosition(kComeInAt);
}

void simpleMoveItem::onPointerDown(const engine::PointerEvent&) {
    if (!gardenPointer::tagged(gardenPointer::hit(transform()), tagObject)) return;
    if (animator) animator->setTrigger("ok");
    // A new grab before leaveSeconds have passed must stop the pending timer, or "out" would play
    // in the middle of the drag.
    cancelInvoke(kLeaveTimer);
    moveObject = true;
}

void simpleMoveItem::lateUpdate() {
    if (!moveObject || !moveThisTrans) return;
    const engine::Vector3 touch = gardenPointer::worldPoint(transform());
    // x and y follow the finger while z is written back unchanged, so dragging does not alter the
    // tool's depth.
    moveThisTrans->setPosition({touch.x, touch.y, moveThisTrans->position().z});
}

void simpleMoveItem::onPointerUp(const engine::PointerEvent&) {
    moveObject = false;
    invoke(std::string(kLeaveTimer), leaveSeconds, [this] { disableItem(); });
}

void simpleMoveItem::disableItem() {
    if (animator) animator->setTrigger("out");
}

void simpleMoveItem::onTriggerEnter2D(engine::Collider2D& other) {
    if (!isShowel || !other.gameObject().compareTag(floweTouchLogic::grabTag)) return;
    if (auto* flower = other.gameObject().getComponent<floweTouchLogic>()) flower->collectCoinsShowel();
}

} // namespace paw
