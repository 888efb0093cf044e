#pragma once

#include "engine/Component.hpp"
#include "engine/Ref.hpp"

namespace paw {

class randomEventsAddListener;

// The watch-an-ad offer window: an ad or coins for a reward.
class WatchAnAddLogic : public engine::Component {
public:
    // The paint offer was set up, 0 before.
    // TODO(ads): not built yet
    int colorSetCalls = 0;
    // TODO(ads): not built yet
    void onWatchAddColorSet() { ++colorSetCalls; }

    // The retry offer of the random events.
    engine::Ref<randomEventsAddListener> randomEventsAddListenerS;
    bool sleepIsOn = false;
    // TODO(ads): not built yet
    void onWatchAddRandomEventsSet() { gameObject().setActive(true); }
    // TODO(ads): not built yet
    void setSleepIsONoff(bool onOFF);
    // TODO(ads): not built yet
    void startSnoringAgain() {}
    // TODO(ads): not built yet
    void onClickWatchAddRandomE();
};

} // namespace paw
