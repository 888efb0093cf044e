#pragma once

#include "engine/Component.hpp"

namespace paw {

// The watch-an-ad offer window: an ad or coins for a reward.
class WatchAnAddLogic : public engine::Component {
public:
    // The paint offer was set up, 0 before.
    // TODO(ads): not built yet
    int colorSetCalls = 0;
    // TODO(ads): not built yet
    void onWatchAddColorSet() { ++colorSetCalls; }
};

} // namespace paw
