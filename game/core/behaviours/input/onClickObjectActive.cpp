/*
 * Flips the target's own active state on each call, so there is no separate shown flag to keep in
 * step.
 */
#include "game/core/behaviours/input/onClickObjectActive.hpp"

#include "engine/objects/GameObject.hpp"

namespace paw {

void onClickObjectActive::onClickActivate() {
    if (objectToActivateDeactivate)
        objectToActivateDeactivate->setActive(!objectToActivateDeactivate->activeSelf());
}

} // namespace paw
