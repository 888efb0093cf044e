#pragma once

#include "platform/ads/AdService.hpp"

#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace paw::platform {

// What a simulated service is told to do and what it did: outcomes scripted one per request (then
// the default), whether the device is online, and a line for each configuration and request.
class AdScript {
public:
    void setDefault(AdOutcome outcome) { default_ = outcome; }
    void push(AdOutcome outcome) { queued_.push_back(outcome); }
    AdOutcome next();

    void setStart(AdStart start) { start_ = start; }
    AdStart start() const { return start_; }

    void setOnline(std::function<bool()> online) { online_ = std::move(online); }
    bool online() const { return !online_ || online_(); }

    void record(std::string line);
    const std::vector<std::string>& records() const { return records_; }
    void clearRecords() { records_.clear(); }

private:
    AdOutcome default_ = AdOutcome::Watched;
    std::deque<AdOutcome> queued_;
    AdStart start_ = AdStart::Completes;
    std::function<bool()> online_;
    std::vector<std::string> records_;
};

// Hands a service's answer to the main thread, as the real services deliver theirs.
void postToMainThread(std::function<void()> action);

} // namespace paw::platform
