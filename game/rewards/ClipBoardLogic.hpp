#pragma once

#include "engine/Component.hpp"

namespace paw {

// The clipboard with its daily reward.
class ClipBoardLogic : public engine::Component {
public:
    // TODO(rewards): not built yet
    void resetCanCollectRewardDaily() {}
};

} // namespace paw
