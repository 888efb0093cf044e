#pragma once

#include "platform/cloud/Analytics.hpp"

#include <cstddef>
#include <vector>

namespace paw::platform {

// Keeps every event, each with whether collection was on when it came.
class HeadlessAnalytics final : public Analytics {
public:
    struct Logged {
        AnalyticsEvent event;
        bool collected;
    };

    void logEvent(AnalyticsEvent event) override;
    void setCollectionEnabled(bool enabled) override { collecting_ = enabled; }

    bool collectionEnabled() const { return collecting_; }
    const std::vector<Logged>& events() const { return events_; }
    std::size_t count(std::string_view name) const;

private:
    bool collecting_ = false;
    std::vector<Logged> events_;
};

} // namespace paw::platform
