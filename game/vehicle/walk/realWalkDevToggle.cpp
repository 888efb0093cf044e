/*
 * Flips the panel's visibility; only the closing click passes the values to the walk.
 */
#include "game/vehicle/walk/realWalkDevToggle.hpp"

namespace paw {

void realWalkDevToggle::onClick() {
    if (!panel) return;
    const bool open = !panel->activeSelf();
    panel->setActive(open);
    if (!open && realWalk) realWalk->onChangeValuesDev(values);
}

} // namespace paw
