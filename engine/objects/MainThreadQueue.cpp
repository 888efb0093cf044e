#include "engine/objects/MainThreadQueue.hpp"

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
    for (auto& action : now)
        action();
    return now.size();
}

bool MainThreadQueue::empty() const {
    std::lock_guard lock(mutex_);
    return waiting_.empty();
}

} // namespace paw::engine
