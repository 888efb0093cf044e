/*
 * Hides the background on each enable; nothing here shows it again.
 */
#include "game/minigames/jigsaw/disableOnStart.hpp"

#include "game/rewards/events/ShownSteps.hpp"

namespace paw {

void disableOnStart::onEnable() {
    events::setShown(disableBackground, false);
}

} // namespace paw
