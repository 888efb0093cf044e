#pragma once

#include <cstddef>
#include <functional>
#include <mutex>
#include <vector>

namespace paw::engine {

// Actions handed over from any thread (a device service's callback) to run on the main thread.
// The world drains it once a frame, right after the input events and before start and update, so
// what arrives is seen by that frame's updates and by the pollers of its late update.
class MainThreadQueue {
public:
    void enqueue(std::function<void()> action);
    // Runs what was waiting when it was called; actions enqueued meanwhile wait for the next drain.
    // Returns how many ran.
    std::size_t drain();
    bool empty() const;

private:
    mutable std::mutex mutex_;
    std::vector<std::function<void()>> waiting_;
};

} // namespace paw::engine
