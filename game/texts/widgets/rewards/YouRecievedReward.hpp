#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"

namespace paw::engine {
class Text;
}

namespace paw {

// The notice of a reward: 1 coins with their amount, 2 an extra life, 3 extra moves; any other
// reward leaves the notice as it is.
class YouRecievedReward : public engine::Component {
public:
    engine::Ref<engine::Text> textSet; // set in the scene

    void callRewardInfo(int reward, int coinAmount);
};

} // namespace paw
