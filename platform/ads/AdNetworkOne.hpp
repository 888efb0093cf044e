#pragma once

#include "platform/ads/AdService.hpp"

#include <functional>
#include <string>
#include <vector>

namespace paw::platform {

// The first ad network: a start with a request configuration, then rewarded and interstitial ads
// loaded by unit id and shown once each. Every callback comes on the main thread.
class AdNetworkOne {
public:
    enum class Format { Rewarded, Interstitial };
    // A loaded ad; 0 is none.
    using Ad = int;
    struct Configuration {
        AdContentRating maxRating = AdContentRating::G;
        std::vector<std::string> testDeviceIds;
        bool eventsOnMainThread = true;
    };
    struct AdEvents {
        std::function<void()> opened, closed, impression, clicked, paid;
        std::function<void(const std::string& error)> failedToOpen;
    };

    virtual ~AdNetworkOne() = default;
    virtual void initialize(const Configuration& configuration, std::function<void()> completed) = 0;
    // Answers with the ad, or 0 and the reason.
    virtual void load(Format format, const std::string& unitId,
                      std::function<void(Ad ad, const std::string& error)> done) = 0;
    virtual bool canShow(Ad ad) const = 0;
    virtual void setEvents(Ad ad, AdEvents events) = 0;
    // `caption` names the request in the records (the game's own id, not shown to the player).
    // `earned` is called once a rewarded ad has been watched to its end.
    virtual void show(Ad ad, const std::string& caption, std::function<void()> earned) = 0;
    virtual void destroy(Ad ad) = 0;
};

} // namespace paw::platform
