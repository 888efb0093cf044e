#pragma once

#include "engine/Component.hpp"

namespace paw {

// The clipboard with its daily reward.
class ClipBoardLogic : public engine::Component {
public:
    // True while today's daily reward of the pet has not been collected.
    // TODO(rewards): not built yet
    bool canCollectRewardDaily = true;

    // TODO(rewards): not built yet
    void resetCanCollectRewardDaily() { canCollectRewardDaily = true; }
    // TODO(rewards): not built yet
    void giveRewardDailyDoneCallFromStats() { canCollectRewardDaily = false; }
};

} // namespace paw
