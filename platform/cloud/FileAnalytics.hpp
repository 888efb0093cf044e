#pragma once

#include "platform/cloud/Analytics.hpp"

#include <cstdint>
#include <filesystem>

namespace paw::platform {

// The window's analytics: each collected event appended as one JSON line to a file in the data
// folder and sent nowhere. The file stays under its limit: when a line would pass it, the oldest
// lines go, down to three quarters of it, so the file is not rewritten at every event.
class FileAnalytics final : public Analytics {
public:
    static constexpr std::uintmax_t kDefaultLimitBytes = 1'000'000;
    static constexpr const char* kFileName = "analytics.jsonl";

    explicit FileAnalytics(std::filesystem::path file, std::uintmax_t limitBytes = kDefaultLimitBytes);

    // Events that come while collection is off are not kept.
    void logEvent(AnalyticsEvent event) override;
    void setCollectionEnabled(bool enabled) override { collecting_ = enabled; }

private:
    void dropOldestDownTo(std::uintmax_t bytes);

    std::filesystem::path file_;
    std::uintmax_t limit_;
    std::uintmax_t size_ = 0;
    bool collecting_ = false;
};

} // namespace paw::platform
