#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"

namespace paw::engine {
class GameObject;
}

namespace paw {

class RandomEventsLogic;
class SnackAddWatchLogic;
class WatchAnAddLogic;

// Turns the result of the random events' retry ad into the game's restart or its end. Enabled by
// the offer, it reads the ad mediator's shared state after each frame's other updates.
class randomEventsAddListener : public engine::Component {
public:
    static constexpr int spinReward = 2, retryReward = 4;
    static constexpr float disableAfter = 0.5f;

    bool sleepIsOn = false;
    engine::Ref<engine::GameObject> loadingAnAdd, sorryNoAds;
    engine::Ref<WatchAnAddLogic> watchAnAddLogicS;
    engine::Ref<SnackAddWatchLogic> afterRewardSnackCall;
    engine::Ref<RandomEventsLogic> randomEventsLogicS;

    void lateUpdate() override;

    void setSleppONoff(bool onOFF) { sleepIsOn = onOFF; }
    void handleRewardIfHave();
    void disableScript() { setEnabled(false); }

private:
    void resumePet();
    void disableLater();
};

} // namespace paw
