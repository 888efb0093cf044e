/*
 * A click flips the state only while interactable; setting the same state again calls no listener.
 */
#include "engine/ui/Toggle.hpp"

namespace paw::engine {

void Toggle::setIsOn(bool on) {
    if (on == isOn_) return;
    isOn_ = on;
    onValueChanged_.invoke(on);
}

void Toggle::onPointerClick(const PointerEvent&) {
    if (interactable()) setIsOn(!isOn_);
}

} // namespace paw::engine
