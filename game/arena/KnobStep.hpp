#pragma once

#include "engine/math/Math.hpp"
#include "engine/objects/Transform.hpp"

namespace paw {

// At most `maxStep` of the way from `from` to `to`.
inline engine::Vector3 moveTowards(engine::Vector3 from, engine::Vector3 to, float maxStep) {
    const engine::Vector3 d = to - from;
    const float length = d.magnitude();
    return length <= maxStep || length == 0 ? to : from + d * (maxStep / length);
}

// A joystick's knob: held, it stands toward the finger but never more than `reach` from its base;
// let go, it returns to the base by `reach` at a time.
inline void moveKnob(engine::Transform& knob, const engine::Transform& base, const engine::Vector3* finger,
                     float reach = 1) {
    if (finger)
        knob.setPosition(moveTowards(base.position(), *finger, reach));
    else
        knob.setLocalPosition(moveTowards(knob.localPosition(), {0, 0, 0}, reach));
}

} // namespace paw
