#pragma once

#include "engine/Component.hpp"

#include <string>

namespace paw {

// The ad mediator, one for the whole run.
class AdsNetwork : public engine::Component {
public:
    static inline AdsNetwork* instance = nullptr;

    void awake() override;
    void onDestroy() override;

    // TODO(ads): not built yet
    bool isInterstitialAdPrepared();
    // TODO(ads): not built yet
    void showInterstitialAd(const std::string& placement, bool onlyShowIfLoaded);
};

} // namespace paw
