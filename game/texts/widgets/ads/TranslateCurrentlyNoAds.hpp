#pragma once

#include "engine/objects/Component.hpp"

namespace paw {

// The notice on its object's text after an ad attempt: no ad to show, or the ad was not watched to
// its end. A notice set by a call before the first frame stays.
class TranslateCurrentlyNoAds : public engine::Component {
public:
    bool doNotSetStart = false;

    void start() override;

    void currentlyNoAdss();
    void setYouHaveToWatchTheAddToReceiveReward();

private:
    void showNoAds();
};

} // namespace paw
