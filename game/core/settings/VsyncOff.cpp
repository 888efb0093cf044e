#include "game/core/settings/VsyncOff.hpp"

#include "engine/Screen.hpp"

namespace paw {

void VsyncOff::start() {
    engine::Screen::setTargetFrameRate(platformDefault);
}

} // namespace paw
