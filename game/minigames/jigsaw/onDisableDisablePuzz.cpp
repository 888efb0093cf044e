/*
 * Passes its own enable and disable on to objectA, so the two switch together.
 */
#include "game/minigames/jigsaw/onDisableDisablePuzz.hpp"

#include "game/rewards/events/ShownSteps.hpp"

namespace paw {

void onDisableDisablePuzz::onEnable() {
    events::setShown(objectA, true);
}

void onDisableDisablePuzz::onDisable() {
    events::setShown(objectA, false);
}

} // namespace paw
