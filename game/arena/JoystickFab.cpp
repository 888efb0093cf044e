/*
 * On each fixed step, moves the knob toward the first touch while it is held or back to its base
 * when let go, then publishes its local offset as joystickVector.
 */
#include "game/arena/JoystickFab.hpp"

#include "engine/objects/Camera.hpp"
#include "engine/objects/Input.hpp"
#include "engine/objects/RequiredReferences.hpp"
#include "engine/objects/World.hpp"
#include "game/arena/KnobStep.hpp"

namespace paw {

void JoystickFab::requiredReferences(engine::RequiredReferences& refs) const {
    refs.need("rudderTrans", rudderTrans);
}

void JoystickFab::fixedUpdate() {
    const engine::Input& input = world().input();
    engine::Camera* camera = engine::Camera::main();
    // While held without a touch or a main camera, neither branch runs and the knob stays put.
    if (isRudderDown && camera && input.touchCount() > 0) {
        const engine::Vector2 touch = input.getTouch(0).position;
        engine::Vector3 at = camera->screenToWorldPoint({touch.x, touch.y, 0});
        // Flattened so that depth does not use up part of the knob's reach.
        at.z = 0;
        moveKnob(*rudderTrans, transform(), &at);
    } else if (!isRudderDown) {
        moveKnob(*rudderTrans, transform(), nullptr);
    }
    const engine::Vector3 local = rudderTrans->localPosition();
    joystickVector = {local.x, local.y};
}

} // namespace paw
