/*
 * Puts the shared clock back to its starting values for a new world.
 */
#include "engine/objects/Time.hpp"

namespace paw::engine {

void Time::reset() {
    time_ = 0;
    unscaledTime_ = 0;
    deltaTime_ = 0;
    unscaledDeltaTime_ = 0;
    fixedDeltaTime_ = 0.02f;
    timeScale_ = 1;
    frameCount_ = 0;
}

} // namespace paw::engine
