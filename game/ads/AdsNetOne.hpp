#pragma once

#include "engine/Component.hpp"

namespace paw::platform {
enum class AdContentRating;
}

namespace paw {

// The first ad network, one for the whole run. The age decides how grown-up its ads may be.
class AdsNetOne : public engine::Component {
public:
    static inline AdsNetOne* instance = nullptr;

    void awake() override;
    void onDestroy() override;

    void engageAdsForAge_G(bool loadAdAfterInitialization);
    void engageAdsForAge_PG(bool loadAdAfterInitialization);
    void engageAdsForAge_T(bool loadAdAfterInitialization);
    void engageAdsForAge_MA(bool loadAdAfterInitialization);

private:
    // The consent step and the start of the network itself come with the ads.
    // TODO(ads): not built yet
    void engageAdsForAge(platform::AdContentRating rating, bool loadAdAfterInitialization);
};

} // namespace paw
