/*
 * Hands out queued ad outcomes oldest first, then the default, and passes actions to the main
 * thread's queue.
 */
#include "platform/AdScript.hpp"

#include "engine/World.hpp"

namespace paw::platform {

AdOutcome AdScript::next() {
    if (queued_.empty()) return default_;
    const AdOutcome outcome = queued_.front();
    queued_.pop_front();
    return outcome;
}

void postToMainThread(std::function<void()> action) {
    // Without a world the action is dropped, not run here.
    if (engine::World::exists()) engine::World::current().mainThread().enqueue(std::move(action));
}

} // namespace paw::platform
