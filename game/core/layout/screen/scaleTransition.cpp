/*
 * Sizes the cover to the screen's pixels once at start; recty is used without a null test because
 * the header declares it a required reference.
 */
#include "game/core/layout/screen/scaleTransition.hpp"

#include "engine/ui/RectTransform.hpp"
#include "engine/objects/Screen.hpp"

namespace paw {

void scaleTransition::start() {
    using Axis = engine::RectTransform::Axis;
    recty->setSizeWithCurrentAnchors(Axis::Horizontal, static_cast<float>(engine::Screen::width()));
    recty->setSizeWithCurrentAnchors(Axis::Vertical, static_cast<float>(engine::Screen::height()));
}

} // namespace paw
