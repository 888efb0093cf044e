/*
 * Fires the configured animator trigger each time this component is enabled.
 */
#include "game/core/onAwakeSetTrigerAnimator.hpp"

#include "game/core/ObjectSwitches.hpp"

namespace paw {

void onAwakeSetTrigerAnimator::onEnable() {
    objectSwitch::fire(getAnimator, setString);
}

} // namespace paw
