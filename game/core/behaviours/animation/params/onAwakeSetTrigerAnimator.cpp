#include "game/core/behaviours/animation/params/onAwakeSetTrigerAnimator.hpp"

#include "game/core/behaviours/objects/ObjectSwitches.hpp"

namespace paw {

void onAwakeSetTrigerAnimator::onEnable() {
    objectSwitch::fire(getAnimator, setString);
}

} // namespace paw
