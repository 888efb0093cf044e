/*
 * Each click flips the linked object's own active flag, so two clicks restore it.
 */
#include "game/core/onClickObjectActive.hpp"

#include "engine/GameObject.hpp"

namespace paw {

void onClickObjectActive::onClickActivate() {
    if (objectToActivateDeactivate)
        objectToActivateDeactivate->setActive(!objectToActivateDeactivate->activeSelf());
}

} // namespace paw
