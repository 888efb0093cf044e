/*
 * Runs one cloud dependency check and keeps the result in state shared by all copies of the
 * component. The object outlives scene loads; a later copy destroys itself if app is set, and
 * otherwise checks again.
 */
#include "game/cloud/hub/CloudCheckStart.hpp"

#include "engine/objects/World.hpp"
#include "game/core/hub/DeviceAccess.hpp"
#include "platform/cloud/Cloud.hpp"

#include <spdlog/spdlog.h>

namespace paw {

void CloudCheckStart::start() {
    // The first scene loaded again: the check of this run is done.
    if (app) {
        world().destroy(gameObject());
        return;
    }
    getCloudReference();
    world().dontDestroyOnLoad(gameObject());
}

void CloudCheckStart::getCloudReference() {
    // The callback captures nothing and writes only shared state, so it does not depend on this
    // object still existing.
    device::cloud().checkDependencies([](platform::Cloud::Status status) {
        if (status != platform::Cloud::Status::Available) {
            cloudAppNull = true;
            spdlog::warn("CloudCheckStart: the cloud backend reports it is not available");
            return;
        }
        app = &device::cloud();
        cloudAppNull = false;
    });
}

} // namespace paw
