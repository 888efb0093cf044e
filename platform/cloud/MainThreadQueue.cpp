/*
 * Collects actions under a lock and runs them in the order posted.
 */
#include "platform/cloud/MainThreadQueue.hpp"

#include <utility>

namespace paw::platform {

void MainThreadQueue::post(std::function<void()> action) {
    std::lock_guard lock(mutex_);
    actions_.push_back(std::move(action));
}

int MainThreadQueue::drain() {
    std::vector<std::function<void()>> ready;
    {
        std::lock_guard lock(mutex_);
        ready.swap(actions_);
    }
    // Run with the mutex released, so an action can call post without a deadlock.
    for (auto& action : ready)
        action();
    return static_cast<int>(ready.size());
}

} // namespace paw::platform
