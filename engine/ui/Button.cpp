/*
 * Passes a click on to the listeners if the button is interactable and active at that moment.
 */
#include "engine/ui/Button.hpp"

namespace paw::engine {

void Button::onPointerClick(const PointerEvent&) {
    if (interactable() && isActiveAndEnabled()) onClick_.invoke();
}

} // namespace paw::engine
