/*
 * Passes -1 as the target frame rate once, at start.
 */
#include "game/core/settings/VsyncOff.hpp"

#include "engine/objects/Screen.hpp"

namespace paw {

void VsyncOff::start() {
    engine::Screen::setTargetFrameRate(platformDefault);
}

} // namespace paw
