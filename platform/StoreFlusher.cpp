/*
 * Saves the preference store when the application pauses or quits; resuming saves nothing.
 */
#include "platform/StoreFlusher.hpp"

#include "platform/PreferenceStore.hpp"

namespace paw::platform {

void StoreFlusher::onApplicationPause(bool paused) {
    if (paused) store_.save();
}

void StoreFlusher::onApplicationQuit() {
    store_.save();
}

} // namespace paw::platform
