#pragma once

#include <string>

namespace paw::platform {

// The most grown-up ads may be once the ad service starts: general, parental guidance, teen, mature.
enum class AdContentRating { G, PG, T, MA };

// The ad networks as the game sees them.
class AdService {
public:
    virtual ~AdService() = default;
    virtual void setMaxAdContentRating(AdContentRating rating) = 0;
    virtual bool isInterstitialReady() const = 0;
    virtual void showInterstitial(std::string placement) = 0;
};

} // namespace paw::platform
