/*
 * Drives each ram with its own repeating impulse timer, started in start() and named after its
 * slot in kPushes. A Player collider entering the trap cancels the timers by the same names.
 */
#include "game/vehicle/course/TrapOneLogic.hpp"

#include "engine/objects/GameObject.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"

#include <string>

namespace paw {

namespace {
const std::array<std::string, 3> kPushes{"push1", "push2", "push3"};
} // namespace

void TrapOneLogic::awake() {
    // Left and up at 45 degrees. It is not of unit length, so a push is about 1.41 times `force`.
    vectorPath = {-1, 1};
}

// Two rams leave the middle delay out.
void TrapOneLogic::start() {
    pushFrom(0, delay1);
    if (numberOfRams == 3) {
        pushFrom(1, delay2);
        pushFrom(2, delay3);
    } else if (numberOfRams == 2) {
        pushFrom(1, delay3);
    }
}

void TrapOneLogic::pushFrom(size_t ram, float delay) {
    invokeRepeating(kPushes[ram], delay, repeatRate, [this, ram] {
        if (trap[ram]) trap[ram]->addForce(vectorPath * force, engine::ForceMode2D::Impulse);
    });
}

void TrapOneLogic::onTriggerEnter2D(engine::Collider2D& other) {
    if (!other.gameObject().compareTag("Player")) return;
    // All three names are cancelled, whatever numberOfRams says.
    for (const std::string& push : kPushes)
        cancelInvoke(push);
}

} // namespace paw
