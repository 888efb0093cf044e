#pragma once

#include "platform/cloud/CoreCloud.hpp"

#include <chrono>
#include <condition_variable>
#include <deque>
#include <thread>

namespace paw::platform {

// The core run inside the game on a thread of its own: it does the requests in order and reads
// the store's change log every 50 ms, so the writes of other games reach this one's listeners.
class EmbeddedCloud : public CoreCloud {
public:
    static constexpr std::chrono::milliseconds kPollPeriod{50};

    explicit EmbeddedCloud(Settings settings);
    ~EmbeddedCloud() override;

    // Waits, at most `limit` of real time, until every request sent so far is done and its answer
    // is on its way to the main thread; false when the limit came first.
    bool awaitAnswers(std::chrono::milliseconds limit);

private:
    void submit(Job job) override;
    void loop();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable done_;
    std::deque<Job> jobs_;
    std::size_t unfinished_ = 0;
    bool stopping_ = false;
    std::thread worker_;
};

} // namespace paw::platform
