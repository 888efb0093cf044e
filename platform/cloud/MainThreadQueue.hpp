#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace paw::platform {

// Actions from any thread, run on the main thread when it drains the queue once a frame.
class MainThreadQueue {
public:
    void post(std::function<void()> action);
    // Runs what was posted before the call; what those actions post waits for the next drain.
    // Returns how many ran.
    int drain();

private:
    std::mutex mutex_;
    std::vector<std::function<void()>> actions_;
};

} // namespace paw::platform
