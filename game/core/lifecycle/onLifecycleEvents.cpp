#include "game/core/lifecycle/onLifecycleEvents.hpp"

namespace paw {

// A resume counts too: the flag is not looked at.
void onLifecycleEvents::onApplicationPause(bool /*paused*/) {
    isPaused = true;
}

} // namespace paw
