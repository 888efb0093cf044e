#include "game/core/behaviours/contacts/destroyOnCollision.hpp"

#include "game/core/behaviours/objects/ObjectSwitches.hpp"

namespace paw {

void destroyOnCollision::onJointBreak2D(engine::Joint2D& /*joint*/) {
    objectSwitch::fireOn(&gameObject(), "fade");
}

} // namespace paw
