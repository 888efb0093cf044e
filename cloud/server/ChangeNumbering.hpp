#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

namespace paw::cloud {

// This process's numbering passes, on a thread of their own, so that a write is answered at its
// commit instead of waiting for its number. A pass numbers everything committed before it began:
// writers that commit while one runs share the next. Once a period it also runs unasked, for what a
// process killed between its commits and their pass left behind.
class ChangeNumbering {
public:
    static constexpr std::chrono::seconds kPeriod{1};

    explicit ChangeNumbering(std::string connection);
    ~ChangeNumbering();
    ChangeNumbering(const ChangeNumbering&) = delete;
    ChangeNumbering& operator=(const ChangeNumbering&) = delete;

    // A writer has committed changes: a pass that starts after this call numbers them.
    void committed();
    void stop();

private:
    void run();

    std::string connection_;
    std::mutex mutex_;
    std::condition_variable asked_;
    bool wanted_ = false;
    bool stopping_ = false;
    std::thread thread_;
};

} // namespace paw::cloud
