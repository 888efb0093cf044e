/*
 * Small helpers that the home's button code uses to switch a button's image, its button component
 * and its visibility independently of one another.
 */
#include "game/pet/hub/ButtonSwitches.hpp"

#include "engine/ui/Button.hpp"
#include "engine/objects/GameObject.hpp"
#include "engine/ui/Image.hpp"

namespace paw::buttonSwitch {

void setHitTesting(engine::GameObject* button, bool on) {
    if (!button) return;
    // An object without an image is left alone, just like a missing object.
    if (auto* image = button->getComponent<engine::Image>()) image->setRaycastTarget(on);
}

void setPressHandling(engine::GameObject* button, bool on) {
    if (!button) return;
    if (auto* b = button->getComponent<engine::Button>()) b->setInteractable(on);
}

bool pressHandling(const engine::GameObject* button) {
    if (!button) return false;
    const auto* b = button->getComponent<engine::Button>();
    // A missing object or one without a button component counts as not handling presses.
    return b && b->interactable();
}

bool isShown(const engine::GameObject* object) {
    return object && object->activeSelf();
}

void setShown(engine::GameObject* object, bool shown) {
    if (object) object->setActive(shown);
}

} // namespace paw::buttonSwitch
