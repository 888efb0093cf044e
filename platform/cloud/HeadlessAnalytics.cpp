/*
 * Records events in memory, even with collection off, and counts them by name.
 */
#include "platform/cloud/HeadlessAnalytics.hpp"

#include <algorithm>

namespace paw::platform {

void HeadlessAnalytics::logEvent(AnalyticsEvent event) {
    // The flag is copied, so a later switch does not alter events already kept.
    events_.push_back({std::move(event), collecting_});
}

std::size_t HeadlessAnalytics::count(std::string_view name) const {
    return static_cast<std::size_t>(
        std::count_if(events_.begin(), events_.end(), [&](const Logged& l) { return l.event.name == name; }));
}

} // namespace paw::platform
