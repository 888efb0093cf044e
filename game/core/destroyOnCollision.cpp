/*
 * When a 2D joint breaks, this object gets the "fade" trigger.
 */
#include "game/core/destroyOnCollision.hpp"

#include "game/core/ObjectSwitches.hpp"

namespace paw {

void destroyOnCollision::onJointBreak2D(engine::Joint2D& /*joint*/) {
    objectSwitch::fireOn(&gameObject(), "fade");
}

} // namespace paw
