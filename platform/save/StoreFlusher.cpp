/*
 * Both hooks write the store at once; returning from a pause saves nothing.
 */
#include "platform/save/StoreFlusher.hpp"

#include "platform/save/PreferenceStore.hpp"

namespace paw::platform {

void StoreFlusher::onApplicationPause(bool paused) {
    if (paused) store_.save();
}

void StoreFlusher::onApplicationQuit() {
    store_.save();
}

} // namespace paw::platform
