/*
 * Sets the target frame rate to platformDefault at start.
 */
#include "game/core/VsyncOff.hpp"

#include "engine/Screen.hpp"

namespace paw {

void VsyncOff::start() {
    engine::Screen::setTargetFrameRate(platformDefault);
}

} // namespace paw
