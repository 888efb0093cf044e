#pragma once

#include "cloud/Store.hpp"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace paw::cloud {

class PostgresStore;

// The change log as this process's streams read it: a thread LISTENs for the commits of every
// process and also reads the log once a second (a lost notification only delays), keeping the
// recent entries so that a thousand streams do not each ask the database.
class ChangeFeed {
public:
    static constexpr std::chrono::seconds kPollPeriod{1};
    static constexpr std::size_t kKept = 20000;

    // `hourly`, when given, runs with the feed's store each time the old log is pruned.
    explicit ChangeFeed(std::string connection, std::function<void(PostgresStore&)> hourly = {});
    ~ChangeFeed();
    ChangeFeed(const ChangeFeed&) = delete;
    ChangeFeed& operator=(const ChangeFeed&) = delete;

    // The entries after `seq` that this process has read, waiting up to `wait` for one. `missed`
    // says the entries right after `seq` are no longer kept here (the caller asks the store).
    std::vector<Change> after(std::int64_t seq, std::chrono::milliseconds wait, bool& missed);
    void stop();
    // The last sequence read from the log; -1 before the first read.
    std::int64_t last();
    // Called (on the feed's thread) whenever new entries have been kept.
    void onArrival(std::function<void()> wake);

private:
    void run();

    std::string connection_;
    std::function<void(PostgresStore&)> hourly_;
    std::mutex mutex_;
    std::condition_variable arrived_;
    std::deque<Change> recent_;
    std::int64_t last_ = -1;
    std::atomic<bool> stopping_{false};
    std::function<void()> wake_;
    std::thread thread_;
};

} // namespace paw::cloud
