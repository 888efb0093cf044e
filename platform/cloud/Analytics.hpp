#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace paw::platform {

struct AnalyticsParameter {
    std::string name;
    std::variant<std::int64_t, std::string> value;
};

struct AnalyticsEvent {
    std::string name;
    std::vector<AnalyticsParameter> parameters;
};

// Where the game's analytics events go. Events logged while collection is off are passed on all
// the same; the service keeps them from being collected.
class Analytics {
public:
    // The service's own name for the parameter that names an item (a scene, a product).
    static constexpr std::string_view itemNameParameter = "item_name";

    virtual ~Analytics() = default;
    virtual void logEvent(AnalyticsEvent event) = 0;
    virtual void setCollectionEnabled(bool enabled) = 0;
};

} // namespace paw::platform
