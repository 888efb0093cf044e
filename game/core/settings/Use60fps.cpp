/*
 * Requests the fixed frame rate once, when the component starts.
 */
#include "game/core/settings/Use60fps.hpp"

#include "engine/objects/Screen.hpp"

namespace paw {

void Use60fps::start() {
    engine::Screen::setTargetFrameRate(framesPerSecond);
}

} // namespace paw
