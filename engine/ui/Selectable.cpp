/*
 * A press registers only while the control is interactable, and turning interaction off ends it at
 * once.
 */
#include "engine/ui/Selectable.hpp"

namespace paw::engine {

void Selectable::setInteractable(bool on) {
    interactable_ = on;
    if (!on) pressed_ = false;
}

void Selectable::onPointerDown(const PointerEvent&) {
    if (interactable_) pressed_ = true;
}

} // namespace paw::engine
