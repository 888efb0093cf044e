/*
 * Turns presses and the finger's place into the movement of one care tool. The owner asks
 * releasedNow and grabbed each frame, sets isBeingHeld itself and calls follow while it is true;
 * measure has to run before that, or the offsets are still zero. At a drop, checkBounds sends a
 * stray tool to restPosition, which recordRest must have filled beforehand.
 */
#include "game/care/bathroom/careToolDrag.hpp"

#include "engine/objects/Camera.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/objects/GameObject.hpp"
#include "engine/objects/Input.hpp"
#include "engine/physics/PhysicsWorld2D.hpp"
#include "engine/objects/Screen.hpp"
#include "engine/objects/SpriteRenderer.hpp"
#include "engine/objects/Transform.hpp"
#include "engine/objects/World.hpp"
#include "game/care/needs/btnInstructionPet.hpp"
#include "game/core/hub/ReturnInfo.hpp"

#include <cmath>

namespace paw {

// For the magnifier, a 4 by 3 sprite gives OffsetX 2 and OffsetY -0.5; follow subtracts them, so
// the tool sits 2 left of the finger and 0.5 above it.
void careToolDrag::measure(const engine::SpriteRenderer* sprite) {
    if (!sprite) return;
    const engine::Rect bounds = sprite->bounds();
    OffsetX = bounds.width * tool.offsetOfSize.x;
    OffsetY = bounds.height * tool.offsetOfSize.y;
}

engine::Vector3 careToolDrag::finger(engine::World& world) const {
    const engine::Vector2 screen = world.input().mousePosition();
    const engine::Camera* camera = cam ? cam.get() : engine::Camera::main();
    if (!camera) return {screen.x, screen.y, 0};
    const engine::Vector3 at = camera->screenToWorldPoint({screen.x, screen.y, 0});
    return {at.x, at.y, 0};
}

bool careToolDrag::pressedNow(engine::World& world) {
    if (!world.input().getMouseButtonDown(0)) return false;
    mousePos = finger(world);
    return true;
}

bool careToolDrag::grabbed(engine::World& world, const engine::Transform& at) {
    if (!pressedNow(world)) return false;
    startPosX = mousePos.x - at.position().x;
    startPosY = mousePos.y - at.position().y;
    const auto hit = world.physics().raycast({mousePos.x, mousePos.y}, {});
    return hit && hit->collider && hit->collider->gameObject().compareTag(tool.tag);
}

bool careToolDrag::releasedNow(engine::World& world) const {
    return isBeingHeld && world.input().getMouseButtonUp(0);
}

void careToolDrag::follow(engine::World& world, engine::Transform& at) {
    mousePos = finger(world);
    const engine::Vector3 placed{mousePos.x - OffsetX, mousePos.y - OffsetY, tool.z};
    if (tool.worldPlaced)
        at.setPosition(placed);
    else
        at.setLocalPosition(placed);
}

// Only the first call counts, so a tool moved since then still returns to its first place.
void careToolDrag::recordRest(const engine::Transform& at) {
    if (savePosOnce2) return;
    restPosition = at.position();
    savePosOnce2 = true;
}

// The edges themselves are inside: the magnifier may rest at x -2, but at -1.9 it is out.
bool careToolDrag::outside(const careTool& tool, engine::Vector3 p) {
    return p.x < lowerX || p.x > tool.upperX || p.y < lowerY || p.y > tool.upperY;
}

void careToolDrag::checkBounds(engine::Transform& at) const {
    if (outside(tool, at.position())) at.setPosition(restPosition);
}

// 1024 by 768 gives 1.33, a tablet; 1920 by 1080 gives 1.78, which is not. The casts keep the
// division from dropping the fraction.
bool careToolDrag::isTablet() {
    return static_cast<float>(engine::Screen::width()) / static_cast<float>(engine::Screen::height()) <
           tabletRatio;
}

// A tool with a gate key ignores the level: a saved value other than 0 ends its help. Without a
// key, a missing hub means no help.
bool careToolDrag::hintAllowed() const {
    if (!tool.gateKey.empty()) return ReturnInfo::E3getInt(tool.gateKey, 0) == 0;
    ReturnInfo* hub = ReturnInfo::Instance();
    return hub && hub->currentLevelGet() <= 1;
}

void careToolDrag::showHint(btnInstructionPet* hint) const {
    if (!hint || tool.hintKind == 0 || !hintAllowed()) return;
    hint->testThis = tool.hintKind;
    hint->setEnabled(true);
}

void careToolDrag::hideHint(btnInstructionPet* hint) {
    if (hint) hint->setEnabled(false);
}

} // namespace paw
