#include "engine/objects/MainThreadQueue.hpp"

#include "engine/objects/ActionScope.hpp"

namespace paw::engine {

void MainThreadQueue::enqueue(std::function<void()> action) {
    std::lock_guard lock(mutex_);
    waiting_.push_back(std::move(action));
}

std::size_t MainThreadQueue::drain() {
    std::vector<std::function<void()>> now;
    {
        std::lock_guard lock(mutex_);
        now.swap(waiting_);
    }
    // A device's answer (an ad watched, a purchase made) is an action of its own.
    for (auto& action : now) {
        ActionScope scope;
        action();
    }
    return now.size();
}

bool MainThreadQueue::empty() const {
    std::lock_guard lock(mutex_);
    return waiting_.empty();
}

} // namespace paw::engine
