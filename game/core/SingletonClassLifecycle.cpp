/*
 * Restores the stored screen ratio and registers the shared instance on awake, then gives the
 * registration up on destruction.
 */
#include "game/core/SingletonClassLifecycle.hpp"

#include "game/core/DeviceAccess.hpp"
#include "game/core/PersistentService.hpp"
#include "platform/PreferenceStore.hpp"

namespace paw {

void SingletonClassLifecycle::awake() {
    // Static, so it is set whatever claimInstance decides.
    getOrientationRatio = device::preferences().getFloat(keys::ScreenRatio);
    claimInstance(instance, *this);
}

void SingletonClassLifecycle::onDestroy() {
    releaseInstance(instance, *this);
}

} // namespace paw
