/*
 * Shifts the local x against delta: a factor of 0.5 and a delta of 4 move it by -2.
 */
#include "game/vehicle/scenery/paralaxdve.hpp"

#include "engine/objects/Transform.hpp"

namespace paw {

void paralaxdve::Move(float delta) {
    engine::Vector3 at = transform().localPosition();
    at.x -= parallaxFactor * delta;
    transform().setLocalPosition(at);
}

} // namespace paw
