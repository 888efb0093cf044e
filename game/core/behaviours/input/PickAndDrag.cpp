#include "game/core/behaviours/input/PickAndDrag.hpp"

#include "engine/physics/Collider2D.hpp"
#include "engine/objects/Transform.hpp"
#include "game/core/behaviours/input/TouchPoint.hpp"

namespace paw {

namespace {
constexpr int pressesPerPause = 3;
constexpr float colliderPause = 2;
} // namespace

void PickAndDrag::lateUpdate() {
    if (!moveObject || !moveThisTrans) return;
    const engine::Vector3 touch = touchPoint::worldPoint();
    moveThisTrans->setPosition({touch.x, touch.y, moveThisTrans->position().z});
}

void PickAndDrag::enableBackColider() {
    if (boxColider) boxColider->setEnabled(true);
}

bool PickAndDrag::acceptPress(const engine::Collider2D* hit) {
    if (!hit || hit->gameObject().tag() != tagObject) return false;
    moveObject = true;
    if (++countClick == pressesPerPause) {
        countClick = 0;
        if (boxColider) boxColider->setEnabled(false);
        invoke("enableBackColider", colliderPause, [this] { enableBackColider(); });
    }
    return true;
}

} // namespace paw
